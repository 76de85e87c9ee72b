#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/SceneEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::JengaGame {

/// One rod and where it belongs: it slides along its own horizontal line, between the X it starts
/// at and its target's X.
struct ToothItem {
    engine::Ref<engine::Transform> movableTransform;
    /// Its world X is the rod's goal.
    engine::Ref<engine::Transform> targetPoint;
    /// World units from the target's X within which the rod is at its target (at least 0.001).
    float snapDistance = 0.08f;
    engine::SceneEvent onReachedTarget;
    /// World position of the rod when the level object is made.
    engine::Vector3 startPosition{0.0f};
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    bool isCompleted = false;

    bool IsReady() const { return movableTransform && targetPoint; }
    /// World X of the rod (the start X without a rod).
    float CurrentX() const;
    /// World X of the target (the start X without a target).
    float TargetX() const;
    int SortingLayerValue() const;
    int SortingOrder() const;
    int SiblingIndex() const;

    /// Remembers the rod's start position and takes its sprite renderer.
    void Cache();
    /// Not finished, ready, drawn, and its picture opaque at the world point.
    bool CanBePicked(engine::Vector3 worldPosition) const;
    /// The per-pixel test of the rod's picture at the world point.
    bool IsSpriteHit(engine::Vector3 worldPosition) const;
    /// Puts the rod at once at the desired X held between start X and target X, on its start line.
    void MoveToX(float desiredX);
    bool HasReachedTarget() const;
    /// Glides onto the target over `duration` seconds, then calls Complete and `onComplete`.
    void SnapToTarget(float duration, engine::Ease ease, std::function<void()> onComplete);
    /// Finished: set exactly on the target, onReachedTarget raised.
    void Complete();
    void KillTweens();

    static void Describe(engine::Schema<ToothItem>& s);

private:
    engine::Vector3 TargetPosition() const { return {TargetX(), startPosition.y, startPosition.z}; }
};

}  // namespace Velmora::Trickset::JengaGame
