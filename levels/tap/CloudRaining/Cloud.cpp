/*
 * Turns the time a cloud is held into progress from 0 to 1. A press starts the rain, its sounds
 * and a fade of the dark layer; each step of the fade works out currentProgress from the layer's
 * alpha and has the manager move the water. A release pauses the fade, and the next press builds a
 * new one for the part that is left. When a fade runs to its end the cloud marks itself completed
 * and asks the manager whether the level is won.
 */
#include "levels/tap/CloudRaining/Cloud.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/fx/ParticleSystem.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "levels/common/GameplaySfx.h"
#include "levels/tap/CloudRaining/CloudRainingManager.h"

namespace Velmora::Trickset::CloudRaining {

namespace {

using Velmora::Core::AudioSources;

// Seconds before the rain loop when the channel holds no clip (the sound off, a missing clip).
constexpr float kRainStartWithoutClip = 0.5f;

Velmora::Core::SoundManager* Sounds() {
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    return service ? service->soundManager.get() : nullptr;
}

}  // namespace

void Cloud::Describe(engine::Schema<Cloud>& s) {
    s.Base<engine::Behaviour>();
    s.Field("darkCloud", &Cloud::darkCloud);
    s.Field("rainParticle", &Cloud::rainParticle);
    s.Field("manager", &Cloud::manager);
    s.Field("fadeDuration", &Cloud::fadeDuration);
    s.Field("initialAlpha", &Cloud::initialAlpha);
    s.Field("isRaining", &Cloud::isRaining);
    s.Field("isCompleted", &Cloud::isCompleted);
    s.Field("currentProgress", &Cloud::currentProgress);
}

void Cloud::Start() {
    initialAlpha = darkCloud ? darkCloud->alpha() : 0.0f;
    isRaining = false;
    isCompleted = false;
    SetDarkAlpha(initialAlpha);
    if (rainParticle) rainParticle->Stop();
}

// The fade's callbacks capture a bare this, so the tween must not outlive the cloud.
void Cloud::OnDestroy() { fadeTween.Kill(); }

void Cloud::SetDarkAlpha(float alpha) {
    if (darkCloud) darkCloud->color.a = std::clamp(alpha, 0.0f, initialAlpha);
}

void Cloud::OnMouseDown() {
    // The clouds pass over the input gate, but not over the no-network notice.
    if (!isCompleted && !GameBase::isInternetPanel) StartRaining();
}

void Cloud::OnMouseUp() {
    // A release can follow a press that was refused, and then there is nothing to stop. isRaining
    // stays set when the fade completes during a hold, so that release still plays the closing
    // sound.
    if (isRaining) StopRaining();
}

void Cloud::StartRaining() {
    isRaining = true;
    if (rainParticle) rainParticle->Play();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "RainStart");
    Velmora::Core::SoundManager* sound = Sounds();
    // Read after RainStart has been requested, so that the loop follows when that clip ends.
    const float length = sound ? sound->AudioClipLength(AudioSources::gameplaySounds) : 0.0f;
    StopPendingLoop();
    _cloudCoroutine = StartCoroutine(StartRainLoopAfter(length > 0.0f ? length : kRainStartWithoutClip));
    // This fade takes what is left; the paused one of an earlier press would only linger.
    fadeTween.Kill();
    // The shorter duration and the linear ease keep the speed the same across presses. With
    // fadeDuration 2, a hold of 0.5 s gives progress 0.25, and the next fade gets 2 * 0.75 = 1.5
    // s.
    fadeTween = engine::tweens::Fade(darkCloud.get(), 0.0f, fadeDuration * (1.0f - currentProgress))
                    .SetEase(engine::Ease::Linear)
                    .SetLink(gameObject())
                    .OnUpdate([this] {
                        // A layer that starts fully transparent would divide by zero; its progress
                        // then stays as it is until the fade completes.
                        if (initialAlpha > 0.0f && darkCloud) currentProgress = 1.0f - darkCloud->alpha() / initialAlpha;
                        if (manager) manager->UpdateWaterLevel();
                    })
                    .OnComplete([this] {
                        currentProgress = 1.0f;
                        // Has to be set before the manager's check below, which reads this flag on
                        // each cloud.
                        isCompleted = true;
                        if (rainParticle) rainParticle->Stop();
                        if (manager) manager->CheckGameWinCondition();
                    });
}

void Cloud::StopRaining() {
    // Without this a short press would let the rain loop start after the cloud was let go.
    StopPendingLoop();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "RainEnd");
    isRaining = false;
    if (rainParticle) rainParticle->Stop();
    fadeTween.Pause();
}

void Cloud::StopPendingLoop() {
    if (_cloudCoroutine.running()) StopCoroutine(_cloudCoroutine);
    _cloudCoroutine = engine::Coroutine();
}

engine::Routine Cloud::StartRainLoopAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Looked up again after the wait, since the pointer StartRaining used may no longer hold by
    // then.
    if (Velmora::Core::SoundManager* sound = Sounds())
        sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds, "RainMid",
                         true);
}

}  // namespace Velmora::Trickset::CloudRaining
