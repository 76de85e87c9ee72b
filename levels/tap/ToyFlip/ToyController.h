#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Rigidbody2D;
template <typename T> class Schema;
}  // namespace engine

/// The toy of the flip level: a swipe anywhere while it lies on the ground throws it up, it spins
/// while airborne, and standing upright on the ground for a second completes the level.
class ToyController : public engine::Behaviour {
public:
    /// Vertical speed a swipe gives, world units per second.
    float upwardForce = 10.0f;
    /// Spin while airborne, degrees per second (counter-clockwise when positive).
    float rotationSpeed = 200.0f;
    /// Length of the downward ground ray from the toy's pivot, world units.
    float groundCheckDistance = 0.1f;
    /// What counts as ground.
    engine::LayerMask groundLayer;
    /// Doubled in scale on success.
    engine::Ref<engine::GameObject> bg;
    /// The toy's own body, found at start.
    engine::Ref<engine::Rigidbody2D> rb;
    /// This frame's ground test.
    bool isGrounded = false;
    /// Screen point of the press, pixels.
    engine::Vector2 mouseStartPosition{0.0f, 0.0f};
    /// The upright-and-grounded timer runs.
    bool isCheckingGrounded = false;
    /// The previous frame's ground test.
    bool wasGrounded = false;

    /// The ground ray hits; starts the timed check when the toy is also upright.
    bool CheckIfGrounded();
    /// Stops the toy and gives it upwardForce straight up.
    void AddUpwardForce();
    /// One frame's spin.
    void RotateToy();
    /// Within 1 degree of upright.
    bool IsRotationZero() const;

    static void Describe(engine::Schema<ToyController>& s);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine VerifyGroundedCondition();
    bool GroundRayHits() const;
    /// The completion has been asked for (once per run).
    bool completed_ = false;
};
