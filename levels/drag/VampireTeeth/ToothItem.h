#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneEvent.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::VampireTeeth {

/// One tooth and where it belongs: it slides down its own vertical line, from the Y it starts at
/// to its target's Y.
struct ToothItem {
    engine::Ref<engine::Transform> movableTransform;
    /// Where the tooth is grabbed (the 2D collider on the tooth when the data names none).
    engine::Ref<engine::Collider2D> touchCollider;
    /// Its world Y is the tooth's goal.
    engine::Ref<engine::Transform> targetPoint;
    /// World units from the target's Y within which the tooth is at its target (at least 0.001).
    float snapDistance = 0.08f;
    /// The touch collider goes off when the glide starts and when the tooth is finished.
    bool disableColliderOnComplete = true;
    engine::SceneEvent onReachedTarget;
    /// World position of the tooth when the level object is made.
    engine::Vector3 startPosition{0.0f};
    bool isCompleted = false;

    bool IsReady() const { return movableTransform && targetPoint; }
    /// World Y of the tooth (the start Y without a tooth).
    float CurrentY() const;
    /// World Y of the target (the start Y without a target).
    float TargetY() const;

    /// Remembers the start position and, unless the data named one, takes the tooth's collider.
    void Cache();
    /// Not finished, ready, and its enabled collider holds the world point.
    bool CanBePicked(engine::Vector3 worldPosition) const;
    /// Puts the tooth at once at the desired Y held between start Y and target Y, on its start line.
    void MoveToY(float desiredY);
    bool HasReachedTarget() const;
    /// Glides onto the target over `duration` seconds, then calls Complete and `onComplete`.
    void SnapToTarget(float duration, engine::Ease ease, std::function<void()> onComplete);
    /// Finished: set exactly on the target, its collider off (when so set), onReachedTarget raised.
    void Complete();
    void KillTweens();

    static void Describe(engine::Schema<ToothItem>& s);

private:
    engine::Vector3 TargetPosition() const { return {startPosition.x, TargetY(), startPosition.z}; }
    void SwitchColliderOff();
};

}  // namespace Velmora::Trickset::VampireTeeth
