/*
 * Keeps one tooth on a vertical line and carries it from free to finished. Cache has to run before
 * any move, because startPosition supplies the x and z of each placement and one end of the Y
 * range. During a drag MoveToY shifts the tooth and HasReachedTarget tells when it is close;
 * SnapToTarget then glides the rest and ends in Complete. Once isCompleted is set, CanBePicked
 * refuses the tooth.
 */
#include "levels/drag/VampireTeeth/ToothItem.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/data/Schema.h"
#include "engine/tween/Tweens.h"
#include "levels/drag/templates/railslider/RailSlider.h"

namespace Velmora::Trickset::VampireTeeth {

void ToothItem::Describe(engine::Schema<ToothItem>& s) {
    s.Field("movableTransform", &ToothItem::movableTransform);
    s.Field("touchCollider", &ToothItem::touchCollider);
    s.Field("targetPoint", &ToothItem::targetPoint);
    s.Field("snapDistance", &ToothItem::snapDistance);
    s.Field("disableColliderOnComplete", &ToothItem::disableColliderOnComplete);
    s.Field("onReachedTarget", &ToothItem::onReachedTarget);
    s.Field("startPosition", &ToothItem::startPosition);
    s.Field("isCompleted", &ToothItem::isCompleted);
}

float ToothItem::CurrentY() const { return movableTransform ? movableTransform->position().y : startPosition.y; }

float ToothItem::TargetY() const { return targetPoint ? targetPoint->position().y : startPosition.y; }

void ToothItem::Cache() {
    if (!movableTransform) return;
    startPosition = movableTransform->position();
    if (!touchCollider) touchCollider = movableTransform->gameObject()->GetComponent<engine::Collider2D>();
}

bool ToothItem::CanBePicked(engine::Vector3 worldPosition) const {
    if (isCompleted || !IsReady() || !touchCollider || !touchCollider->isActiveAndEnabled()) return false;
    return touchCollider->OverlapPoint(engine::Vector2(worldPosition));
}

// With the start at 2.0 and the target at 0.5, a desired 0.2 gives 0.5 and a desired 2.4 gives
// 2.0.
void ToothItem::MoveToY(float desiredY) {
    if (!movableTransform) return;
    const float y = Rail::ClampBetween(desiredY, startPosition.y, TargetY());
    movableTransform->SetPosition(engine::Vector3(startPosition.x, y, startPosition.z));
}

// The distance counts on both sides of the target: with the target at 0.5 and a snap distance of
// 0.08, 0.57 has arrived and 0.60 has not.
bool ToothItem::HasReachedTarget() const { return IsReady() && std::fabs(CurrentY() - TargetY()) <= snapDistance; }

// The callback captures this, so the record must keep its address until the glide ends; the list
// holding it must not grow or be reordered meanwhile.
void ToothItem::SnapToTarget(float duration, engine::Ease ease, std::function<void()> onComplete) {
    KillTweens();
    if (disableColliderOnComplete) SwitchColliderOff();
    // The handler that holds this record kills the glide when it is disabled or destroyed.
    Rail::Glide(movableTransform.get(), TargetPosition(), duration, ease, [this, onComplete = std::move(onComplete)] {
        Complete();
        if (onComplete) onComplete();
    });
}

// isCompleted is set before the event, so listeners already see the tooth as finished. Without a
// target, TargetY falls back to the start Y and the tooth is put back at its start.
void ToothItem::Complete() {
    isCompleted = true;
    if (movableTransform) movableTransform->SetPosition(TargetPosition());
    if (disableColliderOnComplete) SwitchColliderOff();
    onReachedTarget.Invoke();
}

void ToothItem::KillTweens() {
    if (movableTransform) engine::tweens::Kill(movableTransform.get());
}

void ToothItem::SwitchColliderOff() {
    if (touchCollider) touchCollider->SetEnabled(false);
}

}  // namespace Velmora::Trickset::VampireTeeth
