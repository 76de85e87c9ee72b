#pragma once

namespace engine {

class Collider2D;
struct Collision2D;

/// Physics callbacks. A behaviour that also derives from this interface receives them while it is
/// enabled and its object active: for a contact of a collider on its object, or of a collider
/// attached to a rigid body on its object. Calls come after the physics step, never from inside
/// it, so creating, destroying and moving bodies from here is safe.
///
/// Triggers come from our own overlap pass each fixed step. Enter fires at the first step the two
/// overlap (also when a collider is enabled over another); exit fires when they part at a step,
/// and at once, inside the OnDisable of the collider, when a collider is disabled, destroyed or
/// its object deactivated (`other` is still valid then), or when its body stops simulating.
/// Collisions follow the same rules. Behaviours already disabled by then hear nothing.
class IPhysicsCallbacks {
public:
    virtual ~IPhysicsCallbacks() = default;

    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) {}
};

}  // namespace engine
