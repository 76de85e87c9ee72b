/*
 * Turns the first contact with a tagged collider into the level's finish. The trigger handler
 * latches itself, disables input and starts one coroutine that snaps the hand, wiggles, shakes the
 * leaf, slides it out, drops it and reports completion. The tweens run on their own beside the
 * coroutine, so its waits set the pace of the steps.
 */
#include "levels/drag/TeethClean/TeethCollision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"

namespace Velmora::Trickset::TeethClean {

namespace {
constexpr float kSnapSeconds = 0.2f;
const engine::Vector3 kWiggle{0.0f, 0.0f, 9.0f};  // degrees, world
constexpr float kWiggleSeconds = 0.1f;
// Four yoyo loops of 0.1 s last 0.4 s, but levelComplete waits for only one, so the wiggle goes on
// for 0.3 s under the shake. An even count ends at the starting angle.
constexpr int kWiggleLoops = 4;
constexpr float kShakeSeconds = 0.5f;
const engine::Vector3 kShakeStrength{0.0f, 0.0f, 5.0f};  // degrees
constexpr int kShakeVibrato = 30;
constexpr float kShakeRandomness = 60.0f;
constexpr float kShakeBound = 1.0f;  // seconds the finish waits for the shake at most
constexpr float kSlideX = 1.5f;      // local, relative
constexpr float kSlideSeconds = 0.5f;
const engine::Vector3 kFall{0.0f, -30.0f, 0.0f};  // local, out of the view
constexpr float kFallSeconds = 2.0f;
}  // namespace

void TeethCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (finishing_ || !other || other->gameObject()->tag != "CollisionObject") return;
    finishing_ = true;
    GameBase::isInputDisabled = true;  // the drag stops where it is
    StartCoroutine(levelComplete());
}

engine::Routine TeethCollision::levelComplete() {
    EventsManager::onDisableUI();
    if (handObj && placedObj)
        engine::tweens::LocalMove(handObj->transform(), placedObj->localPosition(), kSnapSeconds);
    co_await engine::WaitForSeconds(kSnapSeconds);

    engine::tweens::Rotate(transform(), kWiggle, kWiggleSeconds).SetLoops(kWiggleLoops, engine::LoopType::Yoyo);
    co_await engine::WaitForSeconds(kWiggleSeconds);

    if (tweenAnimation)
        callBackTween = engine::tweens::ShakeRotation(tweenAnimation->transform(), kShakeSeconds, kShakeStrength,
                                                      kShakeVibrato, kShakeRandomness, false, false);
    const double shakeStarted = engine::Time::time();
    // Polls the shake rather than waiting a fixed time: it normally ends after 0.5 s, and one
    // still active after 1 s no longer holds up the completion.
    co_await engine::WaitUntil([this, shakeStarted] {
        return !callBackTween.IsActive() || engine::Time::time() - shakeStarted >= kShakeBound;
    });
    co_await engine::WaitForEndOfFrame();

    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds, "leafdone");
    if (tweenAnimation)
        engine::tweens::LocalMoveX(tweenAnimation->transform(), kSlideX, kSlideSeconds).SetRelative();
    co_await engine::WaitForSeconds(kSlideSeconds);

    // The position is read after the slide, so the leaf falls straight down from its shifted
    // place: from local x 2, y 1 it slides to x 3.5, then falls to y -29.
    if (engine::GameObject* leaf = tweenAnimation.get())
        engine::tweens::LocalMove(leaf->transform(), leaf->transform()->localPosition() + kFall, kFallSeconds);
    co_await engine::WaitForSeconds(kFallSeconds);
    EventsManager::onLevelComplete();
}

void TeethCollision::Describe(engine::Schema<TeethCollision>& s) {
    s.Base<engine::Behaviour>();
    s.Field("tweenAnimation", &TeethCollision::tweenAnimation);
    s.Field("placedObj", &TeethCollision::placedObj);
    s.Field("handObj", &TeethCollision::handObj);
}

}  // namespace Velmora::Trickset::TeethClean
