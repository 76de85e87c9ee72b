/*
 * Moves the bottle along the star outline while it is held, and draws the ketchup line behind it.
 * Start builds one paused path tween; a press plays it and a release pauses it, so the tween
 * itself remembers the progress. Each tween update may add a line point, and its completion starts
 * the ending: bottle out, bun in, level complete. completed_ keeps that ending from running twice
 * and blocks later presses.
 */
#include "levels/tap/BurgerOutline/KetchupBottle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/fx/LineRenderer.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventsManager.h"
#include "framework/events/GameBase.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/InputGate.h"
#include "levels/tap/BurgerOutline/StarPath.h"

namespace Velmora::Trickset::BurgerOutline {

namespace {

using Velmora::Core::AudioSources;

constexpr float kLineWidth = 0.25f;      // world units
constexpr float kOffStageX = -20.0f;     // the bottle's x once it has slid away
constexpr float kSlideOffSeconds = 1.0f;
constexpr float kBunSeconds = 0.5f;
constexpr float kCompleteDelay = 0.5f;

}  // namespace

void KetchupBottle::Describe(engine::Schema<KetchupBottle>& s) {
    using C = KetchupBottle;
    s.Base<engine::Behaviour>();
    s.Field("starPath", &C::starPath);
    s.Field("lineRenderer", &C::lineRenderer);
    s.Field("topBun", &C::topBun);
    s.Field("duration", &C::duration);
    s.Field("isDragging", &C::isDragging);
    s.Field("lastAddedPoint", &C::lastAddedPoint);
}

// Both early returns leave pathTween unset, and OnMouseDown relies on that to ignore presses.
void KetchupBottle::Start() {
    if (!starPath || starPath->pathPoints.size() < 2) {
        engine::LogError("🚨 StarPath is not properly assigned!");
        return;
    }
    if (!lineRenderer) {
        engine::LogError("🚨 LineRenderer is not assigned!");
        return;
    }
    lineRenderer->SetEnabled(true);
    // Clears stored points, so the line starts with just the outline's first corner.
    lineRenderer->SetPositionCount(0);
    lineRenderer->startWidth = kLineWidth;
    lineRenderer->endWidth = kLineWidth;

    const std::vector<engine::Vector3>& points = starPath->pathPoints;
    transform()->SetPosition(points.front());
    lineRenderer->SetPositionCount(1);
    lineRenderer->SetPosition(0, points.front());
    lastAddedPoint = points.front();

    engine::tweens::PathSettings straight;
    straight.type = engine::PathType::Linear;
    straight.mode = engine::PathMode::Full3D;
    straight.resolution = 10;
    // Linear ease keeps the pace even: with a duration of 3, holding for 1.2 s plays 40% of the
    // tween. Without SetAutoKill(false) the tween would be gone once complete, and IsComplete
    // could not be read afterwards.
    pathTween = engine::tweens::Path(transform(), points, duration, straight)
                    .SetEase(engine::Ease::Linear)
                    .SetAutoKill(false)
                    .SetLink(gameObject())
                    .OnUpdate([this] { AddCurrentPathPoint(); })
                    .OnComplete([this] { CompleteMovement(); });
    // Holds the bottle at the first corner until a press.
    pathTween.Pause();
}

void KetchupBottle::OnMouseDown() {
    if (Common::InputHeld()) return;
    // No outline (logged at the start): the bottle stays where the scene put it.
    if (!pathTween.IsActive() || completed_) return;
    isDragging = true;
    pathTween.Play();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, "Ketchup");
}

void KetchupBottle::OnMouseUp() {
    isDragging = false;
    pathTween.Pause();
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
}

void KetchupBottle::AddCurrentPathPoint() {
    if (!lineRenderer) return;
    const engine::Vector3 here = transform()->position();
    // The distance is measured from the last stored point, not the last frame, so slow movement
    // adds up: with steps of 0.02 along a straight side, 0.02 and 0.04 are skipped and 0.06 is
    // added.
    if (glm::distance(here, lastAddedPoint) <= minDistanceToAdd) return;
    lastAddedPoint = here;
    const int count = lineRenderer->positionCount();
    // The count grows first so that the old count is a valid index for the new point.
    lineRenderer->SetPositionCount(count + 1);
    lineRenderer->SetPosition(count, here);
}

// The finger may still be down when the path ends, so the hold and its sound are ended here
// without waiting for a release.
void KetchupBottle::CompleteMovement() {
    isDragging = false;
    Common::StopGameplaySfx(AudioSources::gameplaySounds);
    OnGameComplete();
}

void KetchupBottle::OnGameComplete() {
    if (completed_) return;
    completed_ = true;
    engine::LogInfo("🎉 Game Completed!");
    GameBase::isInputDisabled = true;
    EventsManager::onDisableUI();
    const engine::Ref<engine::GameObject> bun = topBun;
    // The steps are chained through OnComplete: 1 s slide, 0.5 s bun, 0.5 s delay, 2 s in all.
    // Without a bun its step drops out and the total is 1.5 s.
    engine::tweens::MoveX(transform(), kOffStageX, kSlideOffSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLink(gameObject())
        .OnComplete([this, bun] {
            if (!bun) {
                EventsManager::ScheduleLevelComplete(this, kCompleteDelay);
                return;
            }
            engine::tweens::MoveX(bun->transform(), 0.0f, kBunSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLink(gameObject())
                .OnComplete([this] { EventsManager::ScheduleLevelComplete(this, kCompleteDelay); });
        });
}

}  // namespace Velmora::Trickset::BurgerOutline
