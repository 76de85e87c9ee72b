#pragma once
// The rock-star counter of a level assembled from other components: each action the level object
// wires calls IncreaseHairRotationSpeed with its own step; once the hair is fast enough the girl
// flies up off the stage and the level completes.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/SceneEvent.h"

namespace engine {
class Animator;
class Transform;
template <typename T> class Schema;
}  // namespace engine

class GirlRockstar : public engine::Behaviour {
public:
    /// The girl, and her shadow on the stage.
    engine::Ref<engine::Transform> girlTarget;
    engine::Ref<engine::Transform> girlTargetShadow;
    /// The hair, turned about the world z axis.
    engine::Ref<engine::Transform> hairRotator;
    /// Speed steps gathered so far; the hair turns this times hairRotationMultiplier degrees a second.
    float hairRotationSpeed = 0.0f;
    float hairRotationMultiplier = 10.0f;
    /// The scene's animator: held at start, each action plays it 0.1 faster.
    engine::Ref<engine::Animator> _animator;
    /// Raised as the girl starts to fly up.
    engine::SceneEvent onComplete;
    /// The flight has started.
    bool movingUp = false;

    /// The speed at which the girl flies up.
    static constexpr float kFlyAtSpeed = 135.0f;

    /// One action (scene-callable): adds `speedStep` (negative slows).
    void IncreaseHairRotationSpeed(float speedStep);
    /// Once: the girl rises and the level completes 4 s later.
    void MoveGirlUp();

    static void Describe(engine::Schema<GirlRockstar>& s);

protected:
    void Start() override;
    void Update() override;
};
