#pragma once
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::DryLeaf {

/// A pair of legs from the pool: sent from beyond one edge, it walks to a leaf with a looping
/// step cycle, stamps on it, and strides on out of the other side, then hides until sent again.
class WalkingLegs : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> leftLeg;
    engine::Ref<engine::Transform> rightLeg;
    /// Flipped in x to face the way the pair walks.
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers;
    /// World units per second.
    float moveSpeed = 8.0f;
    /// Seconds.
    float minimumMoveDuration = 0.18f;
    /// Seconds of one plant phase; a swing lasts the same.
    float stepCycleDuration = 0.32f;
    /// Added to the leaf's position to give the point the pair walks to (world units).
    engine::Vector2 footOffset{0.0f, 0.25f};
    /// World units beyond the screen edge the pair walks out to.
    float screenExitMargin = 1.5f;
    /// Degrees.
    float legSwingAngle = 35.0f;
    /// Local units.
    float stepStrideDistance = 0.18f;
    float stepLiftHeight = 0.1f;
    /// Seconds on the leaf.
    float plantPause = 0.22f;
    /// Degrees of the leading leg's stride after the step.
    float crossSwingAngle = 62.0f;
    engine::SequenceHandle moveSequence;
    engine::TweenHandle leftLegCycleTween;
    engine::TweenHandle rightLegCycleTween;
    engine::Vector3 leftStartLocalPosition{0.0f};
    engine::Vector3 rightStartLocalPosition{0.0f};
    engine::Vector3 leftStartLocalEulerAngles{0.0f};
    engine::Vector3 rightStartLocalEulerAngles{0.0f};

    static void Describe(engine::Schema<WalkingLegs>& s);

    /// True from the moment the pair is sent until it has left the screen.
    bool IsWalking() const { return isWalking_; }
    /// Walks to `stepWorldPos` (plus the foot offset), calls `onStep` there and walks on off
    /// the screen on the side `travelingRight` names.
    void WalkThrough(engine::Vector3 stepWorldPos, bool travelingRight, std::function<void()> onStep);

protected:
    void Awake() override;

private:
    void FaceTarget(engine::Vector3 target);
    void StartWalkCycle(bool travelingRight);
    void StopWalkCycle();
    engine::TweenHandle CreateStepCycle(engine::Transform* leg, engine::Vector3 startPosition,
                                        engine::Vector3 startEulerAngles, bool travelingRight, bool startsPlanted);
    void PlayPlantAndCross(bool travelingRight, float exitDuration);

    bool isWalking_ = false;
};

}  // namespace Velmora::Trickset::DryLeaf
