/*
 * Gives rub levels null-tolerant access to the camera, the swipe flag and the sound channels, and
 * prepares their sprite cards and work loops. The channel functions go through the shared sound
 * service, while the loop functions drive an AudioSource the level owns. A loop's state lives in
 * the caller's `active` flag, so the same flag has to be passed to the start, pause and stop calls
 * of one source.
 */
#include "levels/rub/templates/rub/RubKit.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/gameplay/GameManager.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/state/SettingsState.h"
#include "levels/rub/scratch/ScratchCard.h"
#include "levels/rub/scratch/ScratchCardManager.h"

namespace Velmora::Trickset::Rub {

namespace {
constexpr int kLowQualityBelowMb = 4097;
const char* const kGameplayFolder = "Sounds/Gameplay/";

// Looked up on each call and not cached, so the service may appear or go away between calls.
Velmora::Core::SoundManager* Sound() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}
}  // namespace

engine::Camera* GameplayCamera() {
    if (GameManager* gm = GameManager::instance.get(); gm && gm->mainCamera) return gm->mainCamera.get();
    return engine::Camera::main();
}

void SetSwipeSource(bool on) {
    if (GameManager* gm = GameManager::instance.get()) gm->scratchWithSwipe = on;
}

void PlayClip(Velmora::Core::AudioSources channel, const std::string& clip, bool loop) {
    if (auto* sound = Sound()) sound->PlaySound(channel, kGameplayFolder, clip, loop);
}

void StopChannel(Velmora::Core::AudioSources channel) {
    if (auto* sound = Sound()) sound->StopSound(channel);
}

bool ChannelPlaying(Velmora::Core::AudioSources channel) {
    auto* sound = Sound();
    return sound && sound->isAudioPlaying(channel);
}

void LowerQualityOnSmallDevices(ScratchCard* card) {
    // The bound itself is excluded: 4096 MB gets Low, 4097 MB keeps the card's own quality.
    if (!card || engine::SystemInfo::systemMemorySize() >= kLowQualityBelowMb) return;
    card->RenderTextureQuality = Rubwick::Core::Quality::Low;
    engine::Log::Info("Scratch Card Quality is Low");
}

bool SetUpSpriteCard(engine::Behaviour& controller, ScratchCardManager* manager, engine::SpriteRenderer* surface,
                     Rubwick::Core::ScratchMode mode) {
    if (!manager) {
        // Searched only to name a candidate in the log; it is not used in place of the missing
        // manager.
        const ScratchCardManager* first = controller.gameObject()->GetComponentInChildren<ScratchCardManager>(true);
        engine::LogError("ScratchCard is null{}", first ? " " + first->gameObject()->name : std::string());
        return false;
    }
    // A null surface is not a failure: the card object is cleared, the previous surface sprite
    // stays, and the manager is still activated.
    manager->SpriteCard = surface ? surface->gameObject() : nullptr;
    manager->RenderType = Rubwick::Core::ScratchCardRenderType::SpriteRenderer;
    if (surface) manager->ScratchSurfaceSprite = surface->sprite;
    manager->Mode = mode;
    // Activated last, so whatever runs on activation finds the card, sprite and mode already set.
    manager->gameObject()->SetActive(true);
    return true;
}

void StartLoop(engine::AudioSource* source, bool& active) {
    if (!source || !Velmora::Core::SettingsState::SoundState()) return;
    source->loop = true;
    // Can be called on every held frame: an active loop is only unpaused, and one already playing
    // is not started from the beginning.
    if (active) source->UnPause();
    else if (!source->isPlaying()) source->Play();
    active = true;
}

void PauseLoop(engine::AudioSource* source, bool& active) {
    if (source && source->isPlaying()) source->Pause();
    active = false;
}

void StopLoop(engine::AudioSource* source, bool& active) {
    active = false;
    // Not gated on isPlaying() as PauseLoop is, so a paused source is stopped as well.
    if (source) source->Stop();
}

bool MeetsFraction(float progress, float fraction, Rubwick::Core::ScratchMode mode) {
    // Restore progress counts down, so the test is mirrored: for a fraction of 0.75, Erase needs
    // 0.75 or more and Restore 0.25 or less.
    return mode == Rubwick::Core::ScratchMode::Restore ? progress <= 1.0f - fraction : progress >= fraction;
}

}  // namespace Velmora::Trickset::Rub
