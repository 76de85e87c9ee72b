/*
 * Loops one decorative bubble: Awake notes its resting place and picture, Start hides it, and the
 * Rise coroutine then repeats a climb, a sideways sway and a fade. Rise only launches the tweens
 * and sleeps for their length, so its wait has to match the tween times. OnDestroy ends tweens
 * still running.
 */
#include "levels/rotate/FishAquarium/BubbleFloat.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/Tweens.h"

namespace Velmora::Trickset::FishAquarium {

namespace {
constexpr float kRiseAlpha = 0.7f;
constexpr float kFadeShare = 0.4f;  // the last part of the rise that fades out
}  // namespace

void BubbleFloat::Awake() {
    startLocalPosition = transform()->localPosition();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void BubbleFloat::Start() {
    // Hidden at once, so the bubble doesn't hang at its start while startDelay runs.
    if (spriteRenderer) spriteRenderer->SetAlpha(0.0f);
    StartCoroutine(Rise());
}

engine::Routine BubbleFloat::Rise() {
    co_await engine::WaitForSeconds(startDelay);
    for (;;) {
        engine::Transform* t = transform();
        // Every round restarts from the position noted in Awake, so neither height nor sway adds
        // up.
        t->SetLocalPosition(startLocalPosition);
        if (spriteRenderer) spriteRenderer->SetAlpha(kRiseAlpha);
        engine::tweens::LocalMoveY(t, startLocalPosition.y + riseDistance, riseDuration).SetEase(engine::Ease::Linear);
        engine::tweens::Sequence()
            .Append(engine::tweens::LocalMoveX(t, startLocalPosition.x + wobbleAmount, riseDuration * 0.5f)
                        .SetEase(engine::Ease::InOutSine))
            .Append(engine::tweens::LocalMoveX(t, startLocalPosition.x, riseDuration * 0.5f)
                        .SetEase(engine::Ease::InOutSine))
            .SetTarget(t)
            .SetLink(gameObject());
        // Fades in the tail of the rise: of 2.5 seconds, the first 1.5 stay at kRiseAlpha and the
        // last 1.0 goes down to zero.
        if (spriteRenderer)
            engine::tweens::Fade(spriteRenderer.get(), 0.0f, riseDuration * kFadeShare)
                .SetDelay(riseDuration * (1.0f - kFadeShare));
        co_await engine::WaitForSeconds(riseDuration);
        // The bubble has faded out by now; the random pause keeps several bubbles from moving in
        // step.
        co_await engine::WaitForSeconds(engine::Random::Range(0.3f, 1.2f));
    }
}

void BubbleFloat::OnDestroy() {
    engine::tweens::Kill(transform());
    if (spriteRenderer) engine::tweens::Kill(spriteRenderer.get());
}

void BubbleFloat::Describe(engine::Schema<BubbleFloat>& s) {
    s.Base<engine::Behaviour>();
    s.Field("riseDistance", &BubbleFloat::riseDistance);
    s.Field("riseDuration", &BubbleFloat::riseDuration);
    s.Field("startDelay", &BubbleFloat::startDelay);
    s.Field("wobbleAmount", &BubbleFloat::wobbleAmount);
    s.Field("startLocalPosition", &BubbleFloat::startLocalPosition);
    s.Field("spriteRenderer", &BubbleFloat::spriteRenderer);
}

}  // namespace Velmora::Trickset::FishAquarium
