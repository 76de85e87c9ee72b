#include "levels/rotate/Pigeons/CircleSwipeRotator2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/data/Schema.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"

namespace Velmora::Trickset::Pigeons {

using Velmora::Core::AudioSources;

void CircleSwipeRotator2D::Describe(engine::Schema<CircleSwipeRotator2D>& s) {
    DescribeShared(s);
    s.Field("rotateOnClick", &CircleSwipeRotator2D::rotateOnClick);
    s.Field("pickSfxName", &CircleSwipeRotator2D::pickSfxName);
    s.Field("placedSfxName", &CircleSwipeRotator2D::placedSfxName);
    s.Field("isPointerDown", &CircleSwipeRotator2D::isPointerDown);
    s.Field("hasDragMoved", &CircleSwipeRotator2D::hasDragMoved);
}

engine::Camera* CircleSwipeRotator2D::InputCamera() {
    return Common::StepCamera(Common::CameraFallback::MainCamera);
}

void CircleSwipeRotator2D::ReleaseActiveRotator() {
    if (CircleSwipeRotator2D* held = activeRotator.get()) {
        held->isPointerDown = held->isDragging = held->hasDragMoved = false;
        held->rotationVelocity = 0.0f;
        held->activeFingerId = -1;
    }
    activeRotator = {};
}

void CircleSwipeRotator2D::ResetShared() {
    activeRotator = {};
    OnCompleteAnimationStarted.Clear();
}

bool CircleSwipeRotator2D::TakesTurn() const {
    return SwipeRotator::TakesTurn() && (!activeRotator || activeRotator.get() == this);
}

void CircleSwipeRotator2D::Awake() {
    SwipeRotator::Awake();
    // Only the shorter arc between the start and the right angle.
    const float start = desiredRotationZ;
    const float home = start + Rotate::DeltaAngle(start, targetRotation);
    minDragRotation = std::min(start, home);
    maxDragRotation = std::max(start, home);
}

void CircleSwipeRotator2D::Update() {
    if (isCompleted || isCompleting) return;
    HandleInput();
    if (isCompleted || isCompleting) return;
    FollowSetAngle(smoothTime, true);
    if (Settled()) StartCompleteAnimation();
}

void CircleSwipeRotator2D::OnDisable() {
    SwipeRotator::OnDisable();
    ReleaseActiveRotatorIfOwned();
}

void CircleSwipeRotator2D::HandleInput() {
    ReadFingers({
        .begin = [this](engine::Vector2 screen, int finger) { TryBeginInteraction(screen, finger); },
        .update = [this](engine::Vector2 screen) { UpdateInteraction(screen); },
        // A release counts only for the pigeon held; a tap elsewhere must not swing this one.
        .end = [this] {
            if (isPointerDown) EndInteraction();
        },
        .holding = [this] { return isPointerDown; },
    });
}

void CircleSwipeRotator2D::TryBeginInteraction(engine::Vector2 screenPosition, int fingerId) {
    if (isPointerDown || isCompleted || isCompleting) return;
    if (activeRotator && activeRotator.get() != this) return;
    engine::Vector2 offset;
    if (!PressOnPart(InputCamera(), screenPosition, offset)) return;
    const bool outOfCentre = OutOfCentre(offset);
    if (!outOfCentre && !rotateOnClick) return;
    hasDragMoved = false;
    isPointerDown = true;
    isDragging = false;
    activeFingerId = fingerId;
    activeRotator = engine::Ref<CircleSwipeRotator2D>(this);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, pickSfxName);
    if (outOfCentre) BeginDrag(offset);
}

void CircleSwipeRotator2D::BeginDrag(engine::Vector2 dragDirection) {
    isDragging = true;
    previousDirection = Rotate::DirectionOf(dragDirection);
}

void CircleSwipeRotator2D::UpdateInteraction(engine::Vector2 screenPosition) {
    if (!InputCamera()) return;
    const engine::Vector2 offset = PivotOffset(InputCamera(), screenPosition);
    if (!OutOfCentre(offset)) return;
    if (!isDragging) {
        BeginDrag(offset);
        return;
    }
    const engine::Vector2 direction = Rotate::DirectionOf(offset);
    const float step = Rotate::SignedStepAngle(previousDirection, direction);
    if (!(std::abs(step) > std::numeric_limits<float>::denorm_min())) return;
    hasDragMoved = true;
    // Away from the right angle it stops at the start; past it, at the right angle.
    desiredRotationZ = std::clamp(desiredRotationZ + step * rotationMultiplier, minDragRotation, maxDragRotation);
    previousDirection = direction;
}

void CircleSwipeRotator2D::EndInteraction() {
    const bool moved = hasDragMoved;
    ReleasePointer();
    if ((rotateOnClick && !moved) || AngleToTarget(desiredRotationZ) <= completeWindow) StartCompleteAnimation();
}

void CircleSwipeRotator2D::ReleasePointer() {
    isPointerDown = isDragging = hasDragMoved = false;
    activeFingerId = -1;
    ReleaseActiveRotatorIfOwned();
}

void CircleSwipeRotator2D::ReleaseActiveRotatorIfOwned() {
    if (activeRotator.get() == this) ReleaseActiveRotator();
}

void CircleSwipeRotator2D::StartCompleteAnimation() {
    if (isCompleted || isCompleting) return;
    ReleasePointer();
    rotationVelocity = 0.0f;
    isCompleting = true;
    desiredRotationZ = targetRotation;
    OnCompleteAnimationStarted.Raise();
    StartSnapTween();
}

void CircleSwipeRotator2D::CompleteRotation() {
    ReleasePointer();
    MarkCompleted();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, placedSfxName);
    onCompleted.Invoke();
}

}  // namespace Velmora::Trickset::Pigeons
