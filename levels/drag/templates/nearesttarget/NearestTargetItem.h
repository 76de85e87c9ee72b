#pragma once
// The record of one piece of the nearest-target placement template (see NearestTargetPlacer.h):
// what every copy's record holds and does the same way. A level's own record derives from it,
// adds its own fields and tweens, and declares its fields in its own Describe.
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/data/Schema.h"
#include "engine/data/SceneEvent.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Velmora::Trickset {

struct NearestTargetItem {
    /// What the drag and the tweens move.
    engine::Ref<engine::Transform> movableTransform;
    engine::Ref<engine::Collider2D> pickCollider;
    /// Its shadow (optional).
    engine::Ref<engine::GameObject> shadow;
    /// Its own target point.
    engine::Ref<engine::Transform> correctTarget;
    /// Raised when it settles on its own target.
    engine::SceneEvent onPlacedCorrectly;
    /// World pose captured at creation.
    engine::Vector3 startPosition{0.0f};
    engine::Quaternion startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isPlacedCorrectly = false;

    bool IsPlacedCorrectly() const { return isPlacedCorrectly; }
    engine::Transform* MovableTransform() const { return movableTransform.get(); }
    engine::Collider2D* PickCollider() const { return pickCollider.get(); }
    engine::Transform* CorrectTarget() const { return correctTarget.get(); }
    bool IsReady() const { return movableTransform && correctTarget; }
    /// The renderer's sorting order, or the smallest int without one.
    int SortingOrder() const;

    /// Start pose and renderer from the movable transform (nothing without one).
    void Cache();
    void SetPosition(engine::Vector3 position);
    void SetShadowActive(bool active);
    void KillTweens();
    /// Back to the start pose over `duration` with `ease`, then `onComplete` (at once without a
    /// transform).
    void ReturnToStart(float duration, engine::Ease ease, std::function<void()> onComplete);

    /// Declares the record's data fields (the level's record calls it from its Describe).
    template <typename Record>
    static void DescribeFields(engine::Schema<Record>& s) {
        s.Field("movableTransform", &NearestTargetItem::movableTransform);
        s.Field("pickCollider", &NearestTargetItem::pickCollider);
        s.Field("shadow", &NearestTargetItem::shadow);
        s.Field("correctTarget", &NearestTargetItem::correctTarget);
        s.Field("onPlacedCorrectly", &NearestTargetItem::onPlacedCorrectly);
    }

protected:
    /// A sequence owned by the movable transform: killing its tweens ends it, it dies with it.
    engine::SequenceHandle OwnedSequence() const;
    /// Moves and turns onto `to` and its rotation over `duration` in `seq`.
    void AppendPose(engine::SequenceHandle& seq, engine::Vector3 to, engine::Quaternion turn, float duration,
                    engine::Ease ease) const;
};

/// A sequence owned by `t` (see NearestTargetItem::OwnedSequence).
engine::SequenceHandle OwnedSequence(engine::Transform* t);

}  // namespace Velmora::Trickset
