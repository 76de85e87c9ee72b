#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsEnums.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/TransformWatch.h"

class b2Body;

namespace engine {

template <typename T> class Schema;
class Physics2DSystem;

/// A 2D body the physics step moves. Dynamic bodies fall and collide and write their pose back
/// into the transform (x, y and the z turn) after every step; kinematic bodies move only by their
/// velocity, MovePosition/MoveRotation or their transform; static ones only by their transform.
/// Moving the transform of any body teleports it. Colliders on this object and its descendants
/// (up to another rigid body) move with it. Disabling or destroying the component removes the
/// body; its colliders then stand alone as static colliders until a body is added again.
///
/// Units: world units, seconds, degrees (angles and angular velocity); mass in kilograms.
class Rigidbody2D : public Behaviour {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    /// Switchable at any time; a switch to dynamic keeps the mass and starts falling.
    void SetBodyType(RigidbodyType2D type);
    /// Off takes the body and its colliders out of the simulation and the queries.
    bool simulated() const { return simulated_; }
    void SetSimulated(bool value);
    float mass() const { return mass_; }
    /// Kilograms, above zero (smaller values are clamped to 0.0001).
    void SetMass(float kilograms);
    /// Multiplier of the world's gravity.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    /// Linear and angular damping (1/seconds).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    /// World units per second; a value that is not finite is ignored.
    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    /// Degrees per second, counter-clockwise positive; a value that is not finite is ignored.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D c);
    bool freezeRotation() const { return HasFlag(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void SetFreezeRotation(bool freeze);
    CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    /// Stored for the renderer only.
    RigidbodyInterpolation2D interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation2D mode) { interpolation_ = mode; }
    /// Material for attached colliders that have none of their own.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);

    /// World position of the body (its transform's x and y).
    Vector2 position() const;
    /// Teleports the body and its transform (z kept) at once.
    void SetPosition(Vector2 p);
    /// World z turn in degrees.
    float rotation() const;
    void SetRotation(float degrees);
    /// Moves the body to `p` during the next physics step, pushing what is in the way (for
    /// kinematic bodies); it ends the step exactly there.
    void MovePosition(Vector2 p);
    /// Turns the body to `degrees` during the next physics step.
    void MoveRotation(float degrees);

    /// Applies a force at the centre of mass: over the next step (Force, newtons) or at once
    /// (Impulse, newton seconds). Dynamic bodies only; wakes the body.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    /// The same at a world point (which also turns the body).
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    /// Torque in newton metres (radian based), or an angular impulse.
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();
    void Sleep();

    static void Describe(Schema<Rigidbody2D>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DSystem;
    friend class ContactTracker;

    void ApplyMass();
    void ApplyFlags();

    /// Simulation state; never copied with the component.
    struct RuntimeState {
        Physics2DSystem* system = nullptr;
        int index = -1;
        b2Body* body = nullptr;
        Vector2 syncedPosition{0, 0};  // transform pose at the last sync or write-back
        float syncedAngle = 0;         // radians
        unsigned poseVersion = 0;      // bumped whenever the body's transform moves
        bool seen = false;             // the transform as last synced, to skip unchanged ones
        Vector3 seenPosition{0, 0, 0};
        Quaternion seenRotation{1, 0, 0, 0};
        bool hasMove = false;
        Vector2 moveTarget{0, 0};
        bool hasTurn = false;
        float turnTarget = 0;          // radians
        Vector2 savedVelocity{0, 0};   // velocity to restore after a MovePosition step
        float savedAngular = 0;
        Vector2 preStepPosition{0, 0};
        bool massDirty = true;
        bool poseRejected = false;           // its pose was unusable (reported once)
        int changedSlot = -1;          // place in the system's changed list, or -1
        std::vector<Collider2D*> colliders;  // attached colliders, in no particular order
        TransformWatch watch;          // queues it when its transform moves
    };
    /// Copies of a component start with fresh state.
    struct Runtime : RuntimeState {
        Runtime() = default;
        Runtime(const Runtime&) : RuntimeState() {}
        Runtime& operator=(const Runtime&) { return *this; }
        void Reset() { static_cast<RuntimeState&>(*this) = RuntimeState(); }
    };

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float mass_ = 1.0f;
    float gravityScale_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    Vector2 velocity_{0, 0};
    float angularVelocity_ = 0;  // degrees per second
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
    std::shared_ptr<PhysicsMaterial2D> material_;
    Runtime rt_;
};

}  // namespace engine
