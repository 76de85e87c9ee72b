/*
 * Turns a part by the change in the finger's direction around its pivot: each step is added to
 * desiredRotationZ and the shown angle follows. Update reads the fingers first, then moves the
 * part, tends the loop sound and checks whether the part has settled. Both that check and a
 * release near the target lead to StartCompleteAnimation, whose isCompleting flag blocks further
 * input until CompleteRotation raises onCompleted.
 */
#include "levels/rotate/CircleRotate/CircleSwipeRotator2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/data/Schema.h"
#include "levels/common/GameplaySfx.h"
#include "levels/common/StepCamera.h"
#include "levels/rotate/templates/rotate/RotatorAngles.h"
#include "levels/rotate/templates/rotate/RotatorSound.h"

namespace Velmora::Trickset::CircleRotate {

void CircleSwipeRotator2D::Describe(engine::Schema<CircleSwipeRotator2D>& s) {
    DescribeShared(s);
    s.Field("smoothTime", &CircleSwipeRotator2D::smoothTime);
    s.Field("rotationAudioSource", &CircleSwipeRotator2D::rotationAudioSource);
    s.Field("rotationSfxName", &CircleSwipeRotator2D::rotationSfxName);
}

engine::Camera* CircleSwipeRotator2D::InputCamera() {
    return Common::StepCamera(Common::CameraFallback::MainCamera);
}

void CircleSwipeRotator2D::Awake() {
    SwipeRotator::Awake();
    // Keeps the time handed to FollowSetAngle above zero.
    smoothTime = std::max(0.0001f, smoothTime);
}

void CircleSwipeRotator2D::Update() {
    if (isCompleted || isCompleting) return;
    HandleInput();
    // A release inside HandleInput may just have started the snap; without this second test the
    // follow step would work against it in the same frame.
    if (isCompleted || isCompleting) return;
    FollowSetAngle(smoothTime, false);
    UpdateRotationSound();
    if (Settled()) StartCompleteAnimation();
}

void CircleSwipeRotator2D::OnDisable() {
    // Update, which otherwise times the loop out, does not run on a disabled part, so the loop is
    // stopped here.
    StopRotationSound();
    SwipeRotator::OnDisable();
}

void CircleSwipeRotator2D::HandleInput() {
    ReadFingers({
        .begin = [this](engine::Vector2 screen, int finger) { TryBeginDrag(screen, finger); },
        .update = [this](engine::Vector2 screen) { UpdateDrag(screen); },
        .end = [this] { EndDrag(); },
        .holding = [this] { return isDragging; },
    });
}

void CircleSwipeRotator2D::TryBeginDrag(engine::Vector2 screenPosition, int fingerId) {
    if (isDragging || isCompleted || isCompleting) return;
    engine::Vector2 offset;
    if (!PressOnPart(InputCamera(), screenPosition, offset) || !OutOfCentre(offset)) return;
    activeFingerId = fingerId;
    isDragging = true;
    previousDirection = Rotate::DirectionOf(offset);
}

void CircleSwipeRotator2D::UpdateDrag(engine::Vector2 screenPosition) {
    if (!InputCamera()) return;
    const engine::Vector2 offset = PivotOffset(InputCamera(), screenPosition);
    // previousDirection is left alone near the centre, so the next step is measured from the last
    // direction taken outside it.
    if (!OutOfCentre(offset)) return;
    const engine::Vector2 direction = Rotate::DirectionOf(offset);
    const float step = Rotate::SignedStepAngle(previousDirection, direction);
    // Stored before the size test, so dropped steps are lost instead of adding up to a larger one.
    previousDirection = direction;
    // Steps this small are dropped, so a finger creeping does not turn the part.
    if (std::abs(step) <= Rotate::kRotationDeltaThreshold) return;
    // With a multiplier of 2, a 10 degree step of the finger turns the part by 20.
    desiredRotationZ += step * rotationMultiplier;
    lastRotationInputTime = engine::Time::time();
    PlayRotationSound();
}

void CircleSwipeRotator2D::EndDrag() {
    isDragging = false;
    activeFingerId = -1;
    StopRotationSound();
    // Tests the set angle, not the shown one, which may still lag behind after a quick swipe.
    if (AngleToTarget(desiredRotationZ) <= completeWindow) StartCompleteAnimation();
}

void CircleSwipeRotator2D::UpdateRotationSound() {
    if (!isRotationSoundPlaying) return;
    // A finger that rests longer than SoundStopDelay silences the loop though the drag goes on;
    // the next accepted step starts it again.
    if (!isDragging || engine::Time::time() - lastRotationInputTime > SoundStopDelay) StopRotationSound();
}

void CircleSwipeRotator2D::PlayRotationSound() {
    if (Rotate::PlayLoopUnlessPlaying(rotationAudioSource, rotationSfxName)) isRotationSoundPlaying = true;
}

void CircleSwipeRotator2D::StopRotationSound() {
    Common::StopGameplaySfx(rotationAudioSource);
    isRotationSoundPlaying = false;
}

void CircleSwipeRotator2D::StartCompleteAnimation() {
    if (isCompleted || isCompleting) return;
    activeFingerId = -1;
    isDragging = false;
    isCompleting = true;
    rotationVelocity = 0.0f;
    desiredRotationZ = targetRotation;
    // Has to come before the snap sound, which plays on the loop's default channel: stopped
    // afterwards, the new sound would be cut off.
    StopRotationSound();
    Common::PlayGameplaySfx(Velmora::Core::AudioSources::gameplaySounds2, "Stonesliding");
    StartSnapTween();
}

void CircleSwipeRotator2D::CompleteRotation() {
    // The part is marked and its loop stopped before the listeners run, so they find it finished.
    MarkCompleted();
    StopRotationSound();
    onCompleted.Invoke();
}

}  // namespace Velmora::Trickset::CircleRotate
