/*
 * Holds the motion and state of a single sliding rod. Cache records the line it runs on, MoveToX
 * places it there during a drag, and HasReachedTarget decides when SnapToTarget may take over. The
 * glide ends in Complete, which marks the rod finished and thereby takes it out of picking.
 */
#include "levels/drag/JengaGame/ToothItem.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/render/SpriteAlphaPick.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace Velmora::Trickset::JengaGame {

namespace {
// Stands in for a missing renderer or Transform, so that no real sorting value is lower.
constexpr int kLowest = std::numeric_limits<int>::min();
}  // namespace

void ToothItem::Describe(engine::Schema<ToothItem>& s) {
    s.Field("movableTransform", &ToothItem::movableTransform);
    s.Field("targetPoint", &ToothItem::targetPoint);
    s.Field("snapDistance", &ToothItem::snapDistance);
    s.Field("onReachedTarget", &ToothItem::onReachedTarget);
    s.Field("startPosition", &ToothItem::startPosition);
    s.Field("spriteRenderer", &ToothItem::spriteRenderer);
    s.Field("isCompleted", &ToothItem::isCompleted);
}

float ToothItem::CurrentX() const { return movableTransform ? movableTransform->position().x : startPosition.x; }

float ToothItem::TargetX() const { return targetPoint ? targetPoint->position().x : startPosition.x; }

int ToothItem::SortingLayerValue() const { return spriteRenderer ? spriteRenderer->sortingLayerRank() : kLowest; }

int ToothItem::SortingOrder() const { return spriteRenderer ? spriteRenderer->sortingOrder : kLowest; }

int ToothItem::SiblingIndex() const { return movableTransform ? movableTransform->GetSiblingIndex() : kLowest; }

void ToothItem::Cache() {
    if (!movableTransform) return;
    // Y and Z of this position are used for each later move, so caching again in mid-drag would
    // also shift the start limit.
    startPosition = movableTransform->position();
    spriteRenderer = movableTransform->gameObject()->GetComponent<engine::SpriteRenderer>();
}

bool ToothItem::CanBePicked(engine::Vector3 worldPosition) const {
    if (isCompleted || !IsReady() || !spriteRenderer || !spriteRenderer->isActiveAndEnabled()) return false;
    return IsSpriteHit(worldPosition);
}

bool ToothItem::IsSpriteHit(engine::Vector3 worldPosition) const {
    return spriteRenderer && engine::SpriteAlphaHit(*spriteRenderer, engine::Vector2(worldPosition));
}

void ToothItem::MoveToX(float desiredX) {
    if (!movableTransform) return;
    const float x = Rail::ClampBetween(desiredX, startPosition.x, TargetX());
    movableTransform->SetPosition(engine::Vector3(x, startPosition.y, startPosition.z));
}

// IsReady is needed because TargetX falls back to the start X without a target, which would make
// an unmoved rod count as arrived. The limit is inclusive: with the target at 2.0 and a distance
// of 0.08, X 1.95 is there and 1.90 is not.
bool ToothItem::HasReachedTarget() const { return IsReady() && std::fabs(CurrentX() - TargetX()) <= snapDistance; }

void ToothItem::SnapToTarget(float duration, engine::Ease ease, std::function<void()> onComplete) {
    KillTweens();
    // The handler that holds this record kills the glide when it is disabled or destroyed.
    Rail::Glide(movableTransform.get(), TargetPosition(), duration, ease, [this, onComplete = std::move(onComplete)] {
        // Complete runs first because the handler's callback tests isCompleted on the rods. The
        // lambda keeps a raw pointer to this record, so the list holding it must not be resized or
        // reordered during a glide.
        Complete();
        if (onComplete) onComplete();
    });
}

void ToothItem::Complete() {
    isCompleted = true;
    // Sets the exact X, since a rod may be finished from anywhere within snapDistance.
    if (movableTransform) movableTransform->SetPosition(TargetPosition());
    onReachedTarget.Invoke();
}

void ToothItem::KillTweens() {
    if (movableTransform) engine::tweens::Kill(movableTransform.get());
}

}  // namespace Velmora::Trickset::JengaGame
