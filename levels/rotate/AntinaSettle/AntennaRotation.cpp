/*
 * Turns the radio's antenna by sideways drags and decides the win from the tilt it is left at.
 * Update starts a drag on a press that hits the antenna and passes each held position to Drag,
 * which clamps the new tilt, moves the dial marker and runs BandTest. BandTest switches sound and
 * notes as the tilt enters or leaves the band and keeps AntennaSettled current. The release reads
 * that flag and starts WinRoutine, which raises the level's completion after a wait.
 */
#include "levels/rotate/AntinaSettle/AntennaRotation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/CameraPick.h"
#include "levels/common/ChannelState.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/PixelVelocityTurn.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"

namespace Velmora::Trickset::AntinaSettle {

namespace {

using Velmora::Core::AudioSources;

// The SFX members' names.
constexpr const char* kNoiseClip = "antennaRadioNoise";
constexpr const char* kMusicClip = "antennaRadioMusic";
constexpr const char* kTuningClip = "antennaRadioTuning";
constexpr float kNoiseDelay = 0.1f;     // seconds from the start to the static
constexpr float kCompleteDelay = 1.2f;  // seconds from the win to the completion
constexpr float kBandLow = 18.0f, kBandHigh = 26.0f;    // degrees: the station is heard
constexpr float kSweetLow = 20.0f, kSweetHigh = 22.0f;  // degrees: it plays clearly

// Does nothing when the service manager or its sound manager is missing, so the level can still be
// played without sound.
void PlayNoiseLoop() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr;
    if (sound)
        sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds,
                         kNoiseClip, true);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

engine::Routine NoiseAfterStart() {
    co_await engine::WaitForSeconds(kNoiseDelay);
    PlayNoiseLoop();
}

// The Refs are taken by value, so the coroutine holds its own handles across the wait. Notes and
// music are started here whatever BandTest did before: a release at 25 degrees, where the tuning
// clip may be all that played, still ends with both.
engine::Routine WinRoutine(engine::Ref<engine::GameObject> notes, engine::Ref<engine::GameObject> mask) {
    SetShown(notes, true);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, kMusicClip);
    EventsManager::onDisableUI();
    co_await engine::WaitForSeconds(kCompleteDelay);
    SetShown(mask, false);
    EventsManager::onLevelComplete();
}

// The tilt limits lie on both sides of zero by default, so the raw Euler z is normalized before it
// is clamped or compared.
float Tilt(const engine::Transform* t) { return Rotate::NormalizeAngle(t->localEulerAngles().z); }

}  // namespace

void AntennaRotation::Start() {
    if (!GetComponent<engine::Collider2D>())
        engine::LogError("{}: AntennaRotation has no collider on the antenna; it cannot be turned", gameObject()->name);
    if (!signalObject) engine::LogError("{}: AntennaRotation has no signalObject; no marker moves", gameObject()->name);
    if (!musicalNotes) engine::LogError("{}: AntennaRotation has no musicalNotes; no notes show", gameObject()->name);
    if (!maskobj) engine::LogError("{}: AntennaRotation has no maskobj; nothing is hidden at the end", gameObject()->name);
    SetShown(musicalNotes, false);
    // The marker has to match the scene's starting tilt before the first drag. The clamp applies
    // to the marker's input alone; the antenna itself is not turned here.
    MoveMarker(std::clamp(Tilt(transform()), minRotationZ, maxRotationZ));
    StartCoroutine(NoiseAfterStart());
}

// The collider found under the pointer must belong to this very object; one on a child or on
// another object does not count, nor does a press without a camera.
bool AntennaRotation::PressedOnAntenna() const {
    engine::Camera* camera = Common::StepCamera(Common::CameraFallback::MainCamera);
    if (!camera) return false;
    const engine::Vector3 world = Common::PointerWorld(camera, engine::Input::PrimaryPointer().position);
    const engine::Collider2D* hit = engine::Physics2D::OverlapPoint(engine::Vector2(world));
    return hit && hit->gameObject() == gameObject();
}

void AntennaRotation::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // A press turns nothing yet: it records the x and time from which the first held step is
    // measured. A press that misses leaves isDragging unset, so moving onto the antenna afterwards
    // does not grab it.
    if (pointer.down) {
        if (!PressedOnAntenna()) return;
        isDragging = true;
        lastMouseX = pointer.position.x;
        lastMouseTime = engine::Time::time();
    } else if (pointer.held && isDragging) {
        Drag(pointer.position.x);
    } else if (pointer.up) {
        isDragging = false;
        // The flag is cleared before the routine starts, so another release cannot start a second
        // WinRoutine unless a new drag reaches the band. A release outside the band just ends the
        // drag, and the player can try again.
        if (AntennaSettled) {
            AntennaSettled = false;
            GameBase::isInputDisabled = true;
            StartCoroutine(WinRoutine(musicalNotes, maskobj));
        }
    }
}

// Rightward travel turns the antenna clockwise.
void AntennaRotation::Drag(float x) {
    Common::PixelVelocityStep step;
    // A rejected sample leaves the tilt, the marker and the band state as they were.
    if (!Common::SamplePixelVelocity(x, engine::Time::time(), lastMouseX, lastMouseTime, step)) return;
    const float turned =
        Tilt(transform()) - Common::PixelVelocityTurn(step.velocity, baseRotationSpeed, engine::Time::deltaTime());
    // Clamping comes before the marker and the band test, so both work with the tilt the antenna
    // really shows. Pulling on at 30 degrees keeps it at 30.
    const float tilt = std::clamp(turned, minRotationZ, maxRotationZ);
    transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, tilt));
    MoveMarker(tilt);
    BandTest(tilt);
}

void AntennaRotation::MoveMarker(float tilt) {
    if (!signalObject) return;
    const float span = maxRotationZ - minRotationZ;
    // Equal limits would divide by zero, so the marker then stays at signalMinX. With the defaults
    // a tilt of 21 gives t = 51 / 60 = 0.85 and x = -0.7 + 0.85 * -1.8 = -2.23.
    const float t = span == 0.0f ? 0.0f : std::clamp((tilt - minRotationZ) / span, 0.0f, 1.0f);
    engine::Transform* marker = signalObject->transform();
    engine::Vector3 p = marker->localPosition();
    p.x = signalMinX + t * (signalMaxX - signalMinX);
    marker->SetLocalPosition(p);
}

// Runs on each accepted drag step, so the two once-flags keep a clip from restarting while the
// tilt stays in the band. Going 19, 21, 25 plays tuning at 19, music at 21 and nothing new at 25,
// with the notes still showing. Both ends of each range count as inside.
void AntennaRotation::BandTest(float tilt) {
    if (tilt >= kBandLow && tilt <= kBandHigh) {
        if (tilt >= kSweetLow && tilt <= kSweetHigh) {
            if (!musicOnce) {
                musicOnce = true;
                SetShown(musicalNotes, true);
                Common::PlayGameplaySfx(AudioSources::gameplaySounds, kMusicClip);
            }
        } else if (!tuneOnce) {
            tuneOnce = true;
            Common::PlayGameplaySfx(AudioSources::gameplaySounds, kTuningClip);
        }
        AntennaSettled = true;
        return;
    }
    // Order matters: the stop depends on AntennaSettled still telling that the last tilt was
    // inside, and it has to come before the channel check below, which would otherwise find the
    // band's clip playing and not bring the static back.
    if (AntennaSettled) Common::StopGameplaySfx(AudioSources::gameplaySounds);
    if (musicalNotes && musicalNotes->activeSelf()) musicalNotes->SetActive(false);
    AntennaSettled = false;
    // Resetting both flags lets the clips play again on the next visit to the band.
    tuneOnce = false;
    musicOnce = false;
    // Drag steps outside the band come here repeatedly; the check keeps a loop that is already
    // running from being started over.
    if (!Common::GameplayChannelPlaying(AudioSources::gameplaySounds)) PlayNoiseLoop();
}

void AntennaRotation::Describe(engine::Schema<AntennaRotation>& s) {
    s.Base<engine::Behaviour>();
    s.Field("musicalNotes", &AntennaRotation::musicalNotes);
    s.Field("signalObject", &AntennaRotation::signalObject);
    s.Field("maskobj", &AntennaRotation::maskobj);
    s.Field("baseRotationSpeed", &AntennaRotation::baseRotationSpeed);
    s.Field("minRotationZ", &AntennaRotation::minRotationZ);
    s.Field("maxRotationZ", &AntennaRotation::maxRotationZ);
    s.Field("AntennaSettled", &AntennaRotation::AntennaSettled);
    s.Field("isDragging", &AntennaRotation::isDragging);
    s.Field("lastMouseTime", &AntennaRotation::lastMouseTime);
    s.Field("lastMouseX", &AntennaRotation::lastMouseX);
    s.Field("signalMaxX", &AntennaRotation::signalMaxX);
    s.Field("signalMinX", &AntennaRotation::signalMinX);
    s.Field("tuneOnce", &AntennaRotation::tuneOnce);
    s.Field("musicOnce", &AntennaRotation::musicOnce);
}

}  // namespace Velmora::Trickset::AntinaSettle
