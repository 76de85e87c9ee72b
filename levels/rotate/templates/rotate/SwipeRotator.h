#pragma once
// What every copy of the circular-swipe rotator shares: the settings and state of a part turned
// about its pivot, the press test, the smoothing, the settle window and the snap. A copy derives
// from SwipeRotator under its level's names, declares the shared fields with DescribeShared and
// adds its own input steps, sounds and completion.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Schema.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "levels/common/TouchFirstInput.h"
#include "levels/rotate/templates/rotate/SwipePart.h"

namespace engine {
class Camera;
class Collider2D;
}  // namespace engine

namespace Velmora::Trickset::Rotate {

class SwipeRotator : public engine::Behaviour, public SwipePart {
public:
    /// Factor on each swipe angle.
    float rotationMultiplier = 1.0f;
    /// Pointer positions nearer the pivot are ignored, world units.
    float minRadiusForDrag = 0.15f;
    /// The right angle, degrees about z.
    float targetRotation = 0.0f;
    /// How near the set angle must be to the right one, degrees.
    float completeWindow = 5.0f;
    /// Seconds of the snap.
    float completeRotateDuration = 0.2f;
    engine::Ease completeEase = engine::Ease::OutQuad;
    bool disableColliderOnComplete = true;
    /// Raised once when the part has snapped into place.
    engine::SceneEvent onCompleted;

    engine::Ref<engine::Collider2D> touchCollider;
    /// The angle shown, degrees.
    float currentRotationZ = 0.0f;
    /// The angle the player has set, degrees, not wrapped.
    float desiredRotationZ = 0.0f;
    /// Smoothing speed, degrees per second.
    float rotationVelocity = 0.0f;
    bool isDragging = false;
    bool isCompleted = false;
    bool isCompleting = false;
    /// Unit vector from the pivot to the pointer at the last accepted step.
    engine::Vector2 previousDirection{0.0f, 0.0f};
    /// The finger turning the part; -1 for the mouse or none.
    int activeFingerId = -1;
    engine::TweenHandle completeTween;
    /// x and y Euler angles at creation, degrees; z is each applied angle.
    engine::Vector3 baseEulerAngles{0.0f, 0.0f, 0.0f};

    /// Degrees, wrapped into -180..180 (both ends kept).
    static float NormalizeAngle(float angle);

    /// The shared fields, for a copy's Describe.
    template <typename T>
    static void DescribeShared(engine::Schema<T>& s) {
        s.template Base<engine::Behaviour>();
        s.Field("rotationMultiplier", &SwipeRotator::rotationMultiplier);
        s.Field("minRadiusForDrag", &SwipeRotator::minRadiusForDrag);
        s.Field("targetRotation", &SwipeRotator::targetRotation);
        s.Field("completeWindow", &SwipeRotator::completeWindow);
        s.Field("completeRotateDuration", &SwipeRotator::completeRotateDuration);
        s.Field("completeEase", &SwipeRotator::completeEase);
        s.Field("disableColliderOnComplete", &SwipeRotator::disableColliderOnComplete);
        s.Field("onCompleted", &SwipeRotator::onCompleted);
        s.Field("isDragging", &SwipeRotator::isDragging);
        s.Field("isCompleted", &SwipeRotator::isCompleted);
        s.Field("isCompleting", &SwipeRotator::isCompleting);
    }

    bool TakesTurn() const override;
    float TurnToGo() const override;
    float DeadRadius() const override { return minRadiusForDrag; }
    bool Locked() const override { return isCompleted; }

protected:
    SwipeRotator() = default;

    /// Fetches the collider, keeps the starting angles and puts the settings in range.
    void Awake() override;
    /// Kills the snap and forgets it.
    void OnDisable() override;
    /// The snap is over: the copy's own ending.
    virtual void CompleteRotation() = 0;

    /// One frame of touch-first input, held while the no-network notice shows.
    void ReadFingers(const Common::FingerSteps& steps) const;
    /// The press lands on the part's enabled collider through `camera`; its offset from the pivot.
    bool PressOnPart(const engine::Camera* camera, engine::Vector2 screenPosition, engine::Vector2& offset) const;
    /// The pointer's offset from the pivot through `camera` (zero without one).
    engine::Vector2 PivotOffset(const engine::Camera* camera, engine::Vector2 screenPosition) const;
    /// True when the offset is far enough from the pivot to turn by.
    bool OutOfCentre(engine::Vector2 offset) const;
    /// The shown angle follows the set one over `smoothTime` seconds; with `onlyOnChange` the
    /// transform is written only when the angle moved.
    void FollowSetAngle(float smoothTime, bool onlyOnChange);
    void ApplyRotation(float zRotation);
    float AngleToTarget(float angle) const;
    /// Not dragging and the set angle within the window.
    bool Settled() const;
    /// The snap tween to the right angle, ending in CompleteRotation.
    void StartSnapTween();
    /// Flags and angles of a part done, the rotation applied.
    void MarkCompleted();
};

}  // namespace Velmora::Trickset::Rotate
