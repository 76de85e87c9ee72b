#pragma once
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::EqualTies {

/// One tie on its own vertical rail, moved through its collider's transform; heights are local,
/// in the tie's parent space.
struct TieData {
    engine::Ref<engine::Collider2D> tieCol;
    /// Its height is the tie's target.
    engine::Ref<engine::Transform> targetTf;
    /// The far end of the rail (rewritten at level start so both rails are as long).
    float maxY = 0.0f;
    engine::Ref<engine::Transform> parentTf;
    /// The near end of the rail.
    float minY = 0.0f;
    float lockedX = 0.0f;
    float lockedZ = 0.0f;
    engine::Ref<engine::Transform> tieTf;

    bool IsReady() const { return tieCol && targetTf; }
    /// Takes the tie's transform, parent and axis; orders the rail's ends.
    void Init();
    /// Collider set, enabled, and holding the world point.
    bool Contains(engine::Vector3 worldPoint) const;
    float GetLocalMouseY(engine::Vector3 worldPoint) const { return GetLocalY(worldPoint); }
    /// The point's height in the parent's space (its world y without a parent).
    float GetLocalY(engine::Vector3 worldPos) const;
    /// Local y; 0 without a transform.
    float GetCurrentY() const;
    /// The target's local height; 0 without a target.
    float GetTargetY() const;
    /// On the rail's axis at y held to [minY, maxY].
    void SetLocalY(float y);
    /// A local move to the target's height (held to the rail) over `duration` seconds.
    engine::TweenHandle MoveToTarget(float duration, engine::Ease ease);
    void StopMotion();
    float GetMinY() const { return minY; }
    float GetMaxY() const { return maxY; }
    void SetMaxY(float value) { maxY = value; }

    static void Describe(engine::Schema<TieData>& s);
};

}  // namespace Velmora::Trickset::EqualTies
