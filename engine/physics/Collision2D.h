#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

/// One point where two colliders touch, as seen by the collider receiving the callback.
struct ContactPoint2D {
    /// World point of contact.
    Vector2 point{0, 0};
    /// Unit normal pointing from the other collider towards the receiving one (a ball resting on
    /// the ground sees (0, 1)).
    Vector2 normal{0, 0};
    /// Signed gap along the normal, world units; negative when the shapes overlap.
    float separation = 0;
};

/// What a collision callback receives. Built for the receiving side: `collider` and `rigidbody`
/// are the other party, `otherCollider` and `otherRigidbody` the receiver's own.
struct Collision2D {
    /// The other collider (the one that hit the receiver).
    Ref<Collider2D> collider;
    /// The receiver's own collider.
    Ref<Collider2D> otherCollider;
    /// The other collider's rigid body, if any.
    Ref<Rigidbody2D> rigidbody;
    /// The receiver's own rigid body, if any.
    Ref<Rigidbody2D> otherRigidbody;
    /// Contact points; empty on exit once the shapes no longer touch.
    std::vector<ContactPoint2D> contacts;
    /// Velocity of the other body minus the receiver's (world units per second), taken when the
    /// contact began for an enter, now for stay and exit.
    Vector2 relativeVelocity{0, 0};

    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// Contact `i`, or a default point when out of range.
    ContactPoint2D GetContact(int i) const {
        return i >= 0 && i < contactCount() ? contacts[static_cast<size_t>(i)] : ContactPoint2D{};
    }
    /// The other collider's object and transform (null once it is gone).
    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
