/*
 * Keeps two angles for a turning part: the set one, which input moves, and the shown one, which is
 * smoothed after it and written to the transform. Awake must run first, since it wraps the
 * starting angle into both and fetches the collider that the press tests need. Once the set angle
 * settles near the target, StartSnapTween takes both angles along to the right one and ends in the
 * derived class's CompleteRotation. MarkCompleted then clears the drag state and locks the part.
 */
#include "levels/rotate/templates/rotate/SwipeRotator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "framework/events/GameBase.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"
#include "levels/rotate/templates/rotate/RotatorSnap.h"

namespace Velmora::Trickset::Rotate {

float SwipeRotator::NormalizeAngle(float angle) { return Rotate::NormalizeAngle(angle); }

bool SwipeRotator::TakesTurn() const {
    return !isCompleted && !isCompleting && touchCollider && touchCollider->enabled();
}

// Measured from the set angle, not the shown one, so turn still being smoothed in is not counted
// as missing.
float SwipeRotator::TurnToGo() const { return DeltaAngle(desiredRotationZ, targetRotation); }

void SwipeRotator::Awake() {
    touchCollider = engine::Ref<engine::Collider2D>(GetComponent<engine::Collider2D>());
    baseEulerAngles = transform()->eulerAngles();
    currentRotationZ = desiredRotationZ = NormalizeAngle(baseEulerAngles.z);
    // As the level editor would keep them.
    targetRotation = NormalizeAngle(targetRotation);
    completeWindow = std::max(0.0f, completeWindow);
    completeRotateDuration = std::max(0.0f, completeRotateDuration);
    // OutOfCentre squares this radius, so a negative one would act like its positive twin: -0.15
    // would still block 0.15 units. Clamped to 0 it blocks nothing.
    minRadiusForDrag = std::max(0.0f, minRadiusForDrag);
}

void SwipeRotator::OnDisable() {
    // A killed snap does not run its end callback, so disabling the part in mid-snap does not
    // reach CompleteRotation.
    completeTween.Kill();
    completeTween = {};
}

void SwipeRotator::ReadFingers(const Common::FingerSteps& steps) const {
    // The no-network notice holds every level's input; no other gate holds a rotator.
    if (GameBase::isInternetPanel) return;
    Common::ReadTouchFirst(activeFingerId, steps);
}

bool SwipeRotator::PressOnPart(const engine::Camera* camera, engine::Vector2 screenPosition,
                               engine::Vector2& offset) const {
    if (!camera || !touchCollider || !touchCollider->enabled()) return false;
    const engine::Vector2 world = ScreenToWorld(camera, screenPosition);
    if (!touchCollider->OverlapPoint(world)) return false;
    offset = world - engine::Vector2(transform()->position());
    return true;
}

engine::Vector2 SwipeRotator::PivotOffset(const engine::Camera* camera, engine::Vector2 screenPosition) const {
    if (!camera) return {0.0f, 0.0f};
    return ScreenToWorld(camera, screenPosition) - engine::Vector2(transform()->position());
}

bool SwipeRotator::OutOfCentre(engine::Vector2 offset) const {
    return glm::dot(offset, offset) >= minRadiusForDrag * minRadiusForDrag;
}

void SwipeRotator::FollowSetAngle(float smoothTime, bool onlyOnChange) {
    // The goal is the shown angle plus the shortest difference, not the set angle itself. Shown at
    // 170 and set to -170, the goal is 190, so the part goes on by 20 degrees instead of back by
    // 340.
    const float shown = engine::math::SmoothDamp(currentRotationZ,
                                                 currentRotationZ + DeltaAngle(currentRotationZ, desiredRotationZ),
                                                 rotationVelocity, smoothTime, engine::Time::deltaTime());
    // The shown angle is stored only together with the transform write, so a skipped step leaves
    // the two in agreement.
    if (onlyOnChange && engine::math::Approximately(shown, currentRotationZ)) return;
    currentRotationZ = shown;
    ApplyRotation(currentRotationZ);
}

void SwipeRotator::ApplyRotation(float zRotation) {
    baseEulerAngles.z = zRotation;
    transform()->SetEulerAngles(baseEulerAngles);
}

float SwipeRotator::AngleToTarget(float angle) const { return std::abs(DeltaAngle(angle, targetRotation)); }

// With a target of 90 and a window of 5, a set angle of 86 settles, even while the shown angle is
// still catching up.
bool SwipeRotator::Settled() const { return !isDragging && AngleToTarget(desiredRotationZ) <= completeWindow; }

void SwipeRotator::StartSnapTween() {
    // With the collider off, TakesTurn and PressOnPart both refuse the part from here on.
    if (touchCollider && disableColliderOnComplete) touchCollider->SetEnabled(false);
    completeTween.Kill();
    const engine::Ref<SwipeRotator> self(this);
    completeTween = StartSnap(
        transform(), currentRotationZ, targetRotation, completeRotateDuration, completeEase,
        [self](float angle) {
            // Both angles move together, so no difference is left for FollowSetAngle to smooth.
            if (self) self->currentRotationZ = self->desiredRotationZ = angle;
        },
        [self] {
            if (self) self->CompleteRotation();
        });
}

void SwipeRotator::MarkCompleted() {
    isDragging = false;
    isCompleted = true;
    isCompleting = false;
    activeFingerId = -1;
    rotationVelocity = 0.0f;
    // Taken from the target, not from the last tween update, so the part rests exactly at its
    // right angle.
    currentRotationZ = desiredRotationZ = NormalizeAngle(targetRotation);
    ApplyRotation(currentRotationZ);
    completeTween = {};
}

}  // namespace Velmora::Trickset::Rotate
