/*
 * Adds a range, a turning loop and completion feedback to a part turned by swiping around its
 * pivot. Each Update takes input, lets the shown angle follow the set one and, once settled,
 * starts the snap; from then on isCompleting keeps Update away from the angle. CompleteRotation
 * marks the end and tells the listeners.
 */
#include "levels/rotate/Gramophone/CircleSwipeRotator2D.h"

#include <algorithm>

#include "engine/data/Schema.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"
#include "levels/rotate/templates/rotate/RotatorSound.h"

namespace Velmora::Trickset::Gramophone {

void CircleSwipeRotator2D::Describe(engine::Schema<CircleSwipeRotator2D>& s) {
    DescribeShared(s);
    s.Field("smoothTime", &CircleSwipeRotator2D::smoothTime);
    s.Field("RotateOnClick", &CircleSwipeRotator2D::RotateOnClick);
    s.Field("clampRotation", &CircleSwipeRotator2D::clampRotation);
    s.Field("minRotation", &CircleSwipeRotator2D::minRotation);
    s.Field("maxRotation", &CircleSwipeRotator2D::maxRotation);
    s.Field("rotateSoundSource", &CircleSwipeRotator2D::rotateSoundSource);
    s.Field("rotateSfxName", &CircleSwipeRotator2D::rotateSfxName);
    s.Field("completeSoundSource", &CircleSwipeRotator2D::completeSoundSource);
    s.Field("completeSfxName", &CircleSwipeRotator2D::completeSfxName);
    s.Field("isRotateSfxPlaying", &CircleSwipeRotator2D::isRotateSfxPlaying);
}

engine::Camera* CircleSwipeRotator2D::inputCamera() { return Common::StepCamera(); }

// With a range the difference is plain, not wrapped: if the angles clamp to -170 and 170 the
// result is 340, since the shorter way round would leave the range.
float CircleSwipeRotator2D::TurnToGo() const {
    return clampRotation ? ClampRotationIfNeeded(targetRotation) - ClampRotationIfNeeded(desiredRotationZ)
                         : SwipeRotator::TurnToGo();
}

void CircleSwipeRotator2D::Awake() {
    SwipeRotator::Awake();
    // As the level editor would keep them.
    smoothTime = std::max(0.0001f, smoothTime);
    minRotation = NormalizeAngle(minRotation);
    maxRotation = NormalizeAngle(maxRotation);
    // std::clamp needs its lower bound first, so bounds that come out as 90 and -30 become -30 and
    // 90. This has to precede the clamping below.
    if (maxRotation < minRotation) std::swap(minRotation, maxRotation);
    if (clampRotation) targetRotation = std::clamp(targetRotation, minRotation, maxRotation);
    // The shown angle is not clamped: a part that starts outside the range swings into it.
    desiredRotationZ = ClampRotationIfNeeded(desiredRotationZ);
}

void CircleSwipeRotator2D::Update() {
    if (isCompleted || isCompleting) return;
    HandleInput();
    // Checked again because handling the input can itself start the completion.
    if (isCompleted || isCompleting) return;
    FollowSetAngle(smoothTime, false);
    if (Settled()) StartCompleteAnimation();
}

void CircleSwipeRotator2D::OnDisable() {
    StopRotateSfx();
    SwipeRotator::OnDisable();
}

void CircleSwipeRotator2D::BeginDrag(engine::Vector2 dragDirection) {
    HeldSwipeRotator::BeginDrag(dragDirection);
    StartRotateSfx();
}

// Normalizes before clamping, so in a range of 0 to 90 an angle of 370 counts as 10 instead of
// being cut to 90. Without a range the angle passes unchanged.
float CircleSwipeRotator2D::ClampRotationIfNeeded(float angle) const {
    return clampRotation ? std::clamp(NormalizeAngle(angle), minRotation, maxRotation) : angle;
}

void CircleSwipeRotator2D::StartRotateSfx() {
    if (isRotateSfxPlaying) return;
    // The flag is set only when the loop was really started, so StopRotateSfx leaves the channel
    // alone otherwise.
    if (Rotate::PlayLoopUnlessPlaying(rotateSoundSource, rotateSfxName)) isRotateSfxPlaying = true;
}

void CircleSwipeRotator2D::StopRotateSfx() {
    if (!isRotateSfxPlaying) return;
    Common::StopGameplaySfx(rotateSoundSource);
    isRotateSfxPlaying = false;
}

void CircleSwipeRotator2D::PlayCompleteFeedback() {
    engine::Haptics::Play(completeHaptic);
    Common::PlayGameplaySfx(completeSoundSource, completeSfxName);
}

void CircleSwipeRotator2D::StartCompleteAnimation() {
    if (isCompleted || isCompleting) return;
    ReleasePointer();
    isCompleting = true;
    rotationVelocity = 0.0f;
    // The set angle takes the exact target and the velocity is cleared, so nothing of the swipe
    // carries on into the snap.
    desiredRotationZ = targetRotation;
    StopRotateSfx();
    PlayCompleteFeedback();
    StartSnapTween();
}

void CircleSwipeRotator2D::CompleteRotation() {
    isPointerDown = hasDragMoved = false;
    // Marked before the event is raised, so listeners find the part already completed.
    MarkCompleted();
    onCompleted.Invoke();
}

}  // namespace Velmora::Trickset::Gramophone
