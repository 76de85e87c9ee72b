/*
 * Gathers the steps a controller goes through from pointer to win: choose a camera, check the
 * gate, turn the pointer into a world point, play sounds and request completion. Gameplay clips by
 * name go through the sound service on one shared channel, while clips on a level's own sources
 * bypass it and so check the sound switch here. Missing cameras, sources, clips or services end a
 * call quietly.
 */
#include "levels/drag/templates/controller/ControllerKit.h"

#include <cctype>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneEvent.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "framework/state/SettingsState.h"
#include "levels/common/InputGate.h"

namespace Velmora::Trickset::Controller {

// GameplayOnly gives null without a game manager or its camera. PointerWorld replaces a null
// camera with the main one, so a caller that wants no fallback must test the result first.
engine::Camera* ChooseCamera(CameraChoice choice) {
    engine::Camera* gameplay = nullptr;
    if (GameManager* gm = GameManager::instance.get()) gameplay = gm->mainCamera.get();
    switch (choice) {
        case CameraChoice::GameplayElseMain: return gameplay ? gameplay : engine::Camera::main();
        case CameraChoice::MainOnly: return engine::Camera::main();
        case CameraChoice::GameplayOnly: return gameplay;
    }
    return nullptr;
}

bool Gated(bool complete) { return complete || Common::InputHeld(); }

bool OverInterface() { return EventsManager::IsPointerOverUI(); }

engine::Vector3 PointerWorld(engine::Camera* camera, PointerPlane plane, const engine::Transform* controller) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return engine::Vector3(0.0f);
    const float cameraZ = camera->transform()->position().z;
    const float controllerZ = controller ? controller->position().z : 0.0f;
    // With the camera at z -10 and the controller at z 2, ZeroPlane reads at depth 10 and the
    // other two at depth 12.
    const float depth = plane == PointerPlane::ZeroPlane ? std::fabs(cameraZ) : std::fabs(cameraZ - controllerZ);
    engine::Vector3 p = camera->ScreenToWorldPoint(engine::Vector3(engine::Input::PrimaryPointer().position, depth));
    // The z is overwritten after the conversion, so ControllerDepthAtZero keeps the x and y found
    // at the controller's depth and only flattens the point to z 0.
    p.z = plane == PointerPlane::ControllerPlane ? controllerZ : 0.0f;
    return p;
}

namespace {
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}
/// The sound service only when one is stored already: stopping a sound (also while a level is
/// torn down with its scene) must never make a new service object.
Velmora::Core::SoundManager* StoredSound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::storedInstance();
    return service ? service->soundManager.get() : nullptr;
}
// An empty name counts as blank, since the loop never runs. The cast is needed because isspace is
// undefined for negative char values.
bool Blank(const std::string& name) {
    for (const char c : name)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}
// One-shots and loops share this channel, so StopGameplayChannel ends whichever of them is playing
// there.
void PlayOnChannel2(const std::string& sfxName, bool loop) {
    Velmora::Core::SoundManager* sound = Sound();
    if (Blank(sfxName) || !sound) return;
    sound->PlaySound(Velmora::Core::AudioSources::gameplaySounds2, Velmora::Core::SoundManagerConst::gameplaySounds,
                     sfxName, loop);
}
}  // namespace

void PlayGameplaySfx(const std::string& sfxName) { PlayOnChannel2(sfxName, false); }

void PlayGameplayLoop(const std::string& sfxName) { PlayOnChannel2(sfxName, true); }

void StopGameplayChannel() {
    if (Velmora::Core::SoundManager* sound = StoredSound()) sound->StopSound(Velmora::Core::AudioSources::gameplaySounds2);
}

bool GameplayChannelPlaying() {
    Velmora::Core::SoundManager* sound = StoredSound();
    return sound && sound->isAudioPlaying(Velmora::Core::AudioSources::gameplaySounds2);
}

void PlayOwnSource(engine::AudioSource* source) {
    if (source && Velmora::Core::SettingsState::SoundState()) source->Play();
}

void PlayOwnLoop(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    // A source that is already playing is left alone, even if it holds another clip, so repeated
    // calls do not restart the loop.
    if (!source || !clip || source->isPlaying() || !Velmora::Core::SettingsState::SoundState()) return;
    source->clip = clip;
    source->loop = true;
    source->Play();
}

// The sound switch is not consulted, so a loop can still be stopped after sound is turned off. The
// loop flag is cleared even on a source that has already stopped, so a later PlayOwnSource does
// not repeat.
void StopOwnLoop(engine::AudioSource* source) {
    if (!source) return;
    if (source->isPlaying()) source->Stop();
    source->loop = false;
}

void PlayOneShotAtCamera(const std::shared_ptr<engine::AudioClip>& clip, engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!clip || !camera || !Velmora::Core::SettingsState::SoundState()) return;
    engine::AudioSource::PlayClipAtPoint(clip, camera->transform()->position());
}

// The gate is set before the event is raised, so its listeners already find input disabled. The
// default empty clip is blank and plays nothing.
void RequestCompletion(engine::Component& owner, engine::SceneEvent& onStarted, float delay, bool gateInput,
                       const std::string& clip) {
    if (gateInput) GameBase::isInputDisabled = true;
    PlayGameplaySfx(clip);
    onStarted.Invoke();
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(&owner, delay);
}

}  // namespace Velmora::Trickset::Controller
