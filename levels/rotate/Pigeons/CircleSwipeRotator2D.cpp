/*
 * Adds exclusive holding and a limited arc to the shared swipe rotator. Taking a pigeon stores it
 * in the static activeRotator, which keeps the others from being taken until it is released,
 * disabled or starts its snap. Update handles input, lets the shown angle follow the set one and
 * starts the snap once settled; CompleteRotation then marks the end, plays the placed sound and
 * notifies the scene.
 */
#include "levels/rotate/Pigeons/CircleSwipeRotator2D.h"

#include <algorithm>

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
}

engine::Camera* CircleSwipeRotator2D::InputCamera() {
    return Common::StepCamera(Common::CameraFallback::MainCamera);
}

void CircleSwipeRotator2D::ReleaseActiveRotator() {
    // The holder's own gesture state is cleared along with the static, so it does not go on as if
    // still held.
    if (CircleSwipeRotator2D* held = activeRotator.get()) {
        held->isPointerDown = held->isDragging = held->hasDragMoved = false;
        held->rotationVelocity = 0.0f;
        held->activeFingerId = -1;
    }
    activeRotator = {};
}

void CircleSwipeRotator2D::ResetShared() {
    // Unlike ReleaseActiveRotator, this only drops the reference and leaves the pigeon it named
    // untouched.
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
    // Left unwrapped so the limits stay in order: from 350 to a right angle of 10 the difference
    // is +20, which gives 350 to 370.
    const float home = start + Rotate::DeltaAngle(start, targetRotation);
    minDragRotation = std::min(start, home);
    maxDragRotation = std::max(start, home);
}

void CircleSwipeRotator2D::Update() {
    if (isCompleted || isCompleting) return;
    HandleInput();
    // Asked again because handling input may itself begin the snap, and the follow step must not
    // then work against it.
    if (isCompleted || isCompleting) return;
    FollowSetAngle(smoothTime, true);
    if (Settled()) StartCompleteAnimation();
}

void CircleSwipeRotator2D::OnDisable() {
    SwipeRotator::OnDisable();
    ReleaseActiveRotatorIfOwned();
}

bool CircleSwipeRotator2D::MayTake() const { return !activeRotator || activeRotator.get() == this; }

void CircleSwipeRotator2D::Taken() {
    activeRotator = engine::Ref<CircleSwipeRotator2D>(this);
    Common::PlayGameplaySfx(AudioSources::gameplaySounds, pickSfxName);
}

float CircleSwipeRotator2D::LimitSetAngle(float angle) const {
    // Away from the right angle it stops at the start; past it, at the right angle.
    return std::clamp(angle, minDragRotation, maxDragRotation);
}

void CircleSwipeRotator2D::ReleaseActiveRotatorIfOwned() {
    // A pigeon that is not the holder must not free the one that is.
    if (activeRotator.get() == this) ReleaseActiveRotator();
}

void CircleSwipeRotator2D::StartCompleteAnimation() {
    if (isCompleted || isCompleting) return;
    ReleasePointer();
    // Freed before the snap, so another pigeon can be taken while this one is still moving.
    ReleaseActiveRotatorIfOwned();
    rotationVelocity = 0.0f;
    isCompleting = true;
    desiredRotationZ = targetRotation;
    // Raised as the snap begins, not when it ends; PigeonsHandler counts these to disable the UI.
    OnCompleteAnimationStarted.Raise();
    StartSnapTween();
}

void CircleSwipeRotator2D::CompleteRotation() {
    ReleasePointer();
    ReleaseActiveRotatorIfOwned();
    MarkCompleted();
    Common::PlayGameplaySfx(AudioSources::gameplaySounds2, placedSfxName);
    onCompleted.Invoke();
}

}  // namespace Velmora::Trickset::Pigeons
