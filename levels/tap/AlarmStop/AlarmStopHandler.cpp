/*
 * Plays a tap level as two coroutines with a single accepted tap between them. StartRinging lowers
 * the gameplay channel, holds input off for the delay and starts the looping alarm; Update then
 * waits for a tap on the clock, silences the channel and hands over to LevelCompleted. The
 * channel's volume belongs to the shared sound manager, so both the tap and OnDisable set it back
 * to full.
 */
#include "levels/tap/AlarmStop/AlarmStopHandler.h"

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/fx/Animator.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/CameraPick.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/common/StepCamera.h"

namespace Velmora::Trickset::AlarmStop {

namespace {

using Velmora::Core::AudioSources;

constexpr float kRingVolume = 0.5f;
constexpr float kVolumeSeconds = 0.1f;
constexpr float kRingDelay = 1.0f;
constexpr float kEyesDelay = 0.2f;
constexpr float kCompleteDelay = 1.0f;

// Null when there is no service manager, so callers test the result and the level still runs
// without sound.
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

void AlarmStopHandler::Describe(engine::Schema<AlarmStopHandler>& s) {
    s.Base<engine::Behaviour>();
    s.Field("componentsLayer", &AlarmStopHandler::componentsLayer);
    s.Field("animator", &AlarmStopHandler::animator);
    s.Field("eyes", &AlarmStopHandler::eyes);
}

engine::Camera* AlarmStopHandler::stepCamera() const { return Common::StepCamera(); }

void AlarmStopHandler::Start() { StartCoroutine(StartRinging()); }

engine::Routine AlarmStopHandler::StartRinging() {
    // The 0.1 s volume change is over well before the 1 s delay ends, so the alarm starts at half
    // volume rather than dropping to it.
    if (auto* sound = Sound()) sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, kRingVolume, kVolumeSeconds);
    GameBase::isInputDisabled = true;
    co_await engine::WaitForSeconds(kRingDelay);
    GameBase::isInputDisabled = false;
    if (auto* sound = Sound())
        sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds, "alarmRinging",
                         true);
}

void AlarmStopHandler::Update() {
    if (Common::InputHeldOrOverUI()) return;
    const engine::PointerState pointer = engine::Input::PrimaryPointer();
    // stopped_ lets one tap through; a second would start LevelCompleted again and report the
    // completion twice.
    if (!pointer.down || stopped_) return;
    // A miss returns before stopped_ is set, so the player can try again.
    if (!Common::CameraPick(stepCamera(), pointer.position, componentsLayer.value)) return;
    stopped_ = true;
    if (auto* sound = Sound()) {
        sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, 1.0f, kVolumeSeconds);
        // The loop must stop before the click is played, as both use the gameplay channel.
        sound->StopSound(AudioSources::gameplaySounds);
    }
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "alarmStop");
    if (animator) animator->SetBool("End", true);
    StartCoroutine(LevelCompleted());
}

engine::Routine AlarmStopHandler::LevelCompleted() {
    EventsManager::onDisableUI();
    GameBase::isInputDisabled = true;
    // The second wait starts only after the eyes open, so the two delays add up.
    co_await engine::WaitForSeconds(kEyesDelay);
    if (eyes) eyes->SetActive(true);
    co_await engine::WaitForSeconds(kCompleteDelay);
    EventsManager::onLevelComplete();
}

void AlarmStopHandler::OnDisable() {
    // Left before the stop click's fade back ended (or before any tap): full volume again.
    if (auto* sound = Sound()) sound->SetupAudioSourceVolume(AudioSources::gameplaySounds, 1.0f, 0.0f);
}

}  // namespace Velmora::Trickset::AlarmStop
