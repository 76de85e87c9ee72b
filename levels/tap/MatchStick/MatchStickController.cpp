/*
 * Turns one press into a timed chain that ends the level. Update watches the pointer and runs the
 * face's timer; a press starts a tween sequence whose callbacks dim the flame, count the steps and
 * finally put the fire out. Two flags steer it: isShaking keeps a second swing from starting
 * during the first, and isFireOn stops the face changes, further swings and a second ending once
 * it is cleared. The tween callbacks hold a Ref to the controller and test it before use, because
 * they run in later frames.
 */
#include "levels/tap/MatchStick/MatchStickController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/input/Input.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "framework/service/ServiceManager.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/SoundManagerConst.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::MatchStick {

namespace {

using Velmora::Core::AudioSources;

constexpr float kFlameFadeSeconds = 0.5f;
// Counted from ExtinguishFire, not from the tap: the swing takes 0.2 + 0.4 + 0.2 = 0.8 s, so the
// completion falls 1.5 s after the press.
constexpr float kCompleteDelay = 0.7f;

}  // namespace

// Run-time state such as shakeCount and isFireOn is listed beside the scene references; the angles
// and durations are compile-time constants and are not.
void MatchStickController::Describe(engine::Schema<MatchStickController>& s) {
    s.Base<engine::Behaviour>();
    s.Field("fireFaceRenderer", &MatchStickController::fireFaceRenderer);
    s.Field("flameRenderer", &MatchStickController::flameRenderer);
    s.Field("fireSprites", &MatchStickController::fireSprites);
    s.Field("shakeCount", &MatchStickController::shakeCount);
    s.Field("isFireOn", &MatchStickController::isFireOn);
    s.Field("isShaking", &MatchStickController::isShaking);
    s.Field("fireAnimTimer", &MatchStickController::fireAnimTimer);
    s.Field("currentSpriteIndex", &MatchStickController::currentSpriteIndex);
}

void MatchStickController::Start() {
    if (fireSprites.size() < 2)
        engine::LogError("{}: MatchStickController.fireSprites: {} looks, the fire needs at least 2 to go out",
                         gameObject()->name, fireSprites.size());
    Velmora::Core::ServiceManager* service = Velmora::Core::ServiceManager::instance();
    // The flame plays on gameplaySounds, the source ExtinguishFire stops; the swing uses
    // gameplaySounds2, so the two sounds do not share a source.
    if (Velmora::Core::SoundManager* sound = service ? service->soundManager.get() : nullptr)
        sound->PlaySound(AudioSources::gameplaySounds, Velmora::Core::SoundManagerConst::gameplaySounds,
                         "MatchStickFlame", true);
}

void MatchStickController::Update() {
    // The swing reads no input gate, but the no-network notice holds it.
    if (engine::Input::PrimaryPointer().down && isFireOn && !isShaking && !GameBase::isInternetPanel)
        ShakeMatchstick();
    // The cycle in TransitionToNextSprite takes a remainder by size - 1. Three looks make that at
    // least 2, so it neither divides by zero nor stays on one look.
    if (!isFireOn || fireSprites.size() < 3) return;
    fireAnimTimer += engine::Time::deltaTime();
    if (fireAnimTimer >= FireAnimSpeed) {
        // The overshoot is dropped: with frames of 0.2 s the change fires at 0.6 s and the count
        // restarts from 0, not from 0.1.
        fireAnimTimer = 0.0f;
        TransitionToNextSprite();
    }
}

void MatchStickController::TransitionToNextSprite() {
    if (!fireFaceRenderer) return;
    const engine::Ref<MatchStickController> self(this);
    engine::tweens::Fade(fireFaceRenderer.get(), 0.0f, FadeDuration).OnComplete([self] {
        MatchStickController* m = self.get();
        // The fire may go out during the fade, so the state is tested again here before the look
        // is changed.
        if (!m || !m->isFireOn || !m->fireFaceRenderer) return;
        const int looks = static_cast<int>(m->fireSprites.size()) - 1;
        // The last look is left out of the cycle: four sprites give 0, 1, 2, 0, and three give 0,
        // 1, 0.
        m->currentSpriteIndex = (m->currentSpriteIndex + 1) % looks;
        m->fireFaceRenderer->sprite = m->fireSprites[static_cast<size_t>(m->currentSpriteIndex)];
        engine::tweens::Fade(m->fireFaceRenderer.get(), 1.0f, FadeDuration);
    });
}

void MatchStickController::ShakeMatchstick() {
    isShaking = true;
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, "MatchStickMove");
    engine::Transform* match = transform();
    const engine::Ref<MatchStickController> self(this);
    auto reduce = [self] {
        if (self) self->ReduceFlame(kFlameFadeSeconds);
    };
    engine::SequenceHandle swing = engine::tweens::Sequence();
    swing.Append(engine::tweens::Rotate(match, engine::Vector3(0.0f, 0.0f, ShakeAngle), ShakeDuration)
                     .SetEase(engine::Ease::InOutQuad));
    swing.AppendCallback(reduce);
    // From +30 to -30 degrees is twice the first step's way, so doubling the time keeps the same
    // average speed.
    swing.Append(engine::tweens::Rotate(match, engine::Vector3(0.0f, 0.0f, -ShakeAngle), 2.0f * ShakeDuration)
                     .SetEase(engine::Ease::InOutQuad));
    swing.AppendCallback(reduce);
    swing.Append(engine::tweens::Rotate(match, engine::Vector3(0.0f), ShakeDuration).SetEase(engine::Ease::InOutQuad));
    swing.AppendCallback(reduce);
    // Runs after the third reduce, which has already brought a count that began at 0 to 3; the
    // increment here makes it 4, past the threshold of 3.
    swing.AppendCallback([self] {
        MatchStickController* m = self.get();
        if (!m) return;
        m->isShaking = false;
        ++m->shakeCount;
        if (m->shakeCount >= ShakesToExtinguish) m->ExtinguishFire();
    });
    swing.SetLink(gameObject());
}

void MatchStickController::ReduceFlame(float fadeTime) {
    ++shakeCount;
    if (!flameRenderer) return;
    // Counts 1, 2 and 3 give alphas of about 0.67, 0.33 and 0; the clamp keeps a higher count at
    // 0.
    const float alpha = std::clamp(1.0f - static_cast<float>(shakeCount) / 3.0f, 0.0f, 1.0f);
    engine::tweens::Fade(flameRenderer.get(), alpha, fadeTime).SetEase(engine::Ease::OutCubic);
}

void MatchStickController::ExtinguishFire() {
    if (!isFireOn) return;
    // Cleared before anything else, so this body runs once and a face fade that completes later
    // returns without touching the sprite.
    isFireOn = false;
    if (flameRenderer) flameRenderer->gameObject()->SetActive(false);
    // Two looks are a precondition for finishing: with fewer, the method ends here, before the
    // sound stops and the completion is scheduled. Start logs that case.
    if (fireSprites.size() < 2) return;
    if (fireFaceRenderer) {
        // Face transitions still fading would swap the look back: the out look stays, opaque.
        engine::tweens::Kill(fireFaceRenderer.get());
        fireFaceRenderer->sprite = fireSprites[1];
        engine::Color c = fireFaceRenderer->color;
        c.a = 1.0f;
        fireFaceRenderer->color = c;
    }
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
}

}  // namespace Velmora::Trickset::MatchStick
