#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class b2Body;
class b2Joint;
class b2World;

namespace engine {

template <typename T> class Schema;
class Physics2DSystem;
class Rigidbody2D;

/// Base of the 2D joints. A joint ties the Rigidbody2D on its own object to `connectedBody`, or,
/// when none was set, to a fixed point in the world. It exists in the simulation while it is
/// enabled and both bodies are; it is rebuilt when a body comes back or a setting that Box2D
/// cannot change in place changes. A connected body that was set and then destroyed leaves the
/// joint out of the simulation.
class Joint2D : public Behaviour {
public:
    ~Joint2D() override;

    /// The other body; null ties the joint to the world.
    Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// Anchor on the own body, local units of its object (scaled with it).
    Vector2 anchor() const { return anchor_; }
    void SetAnchor(Vector2 a);
    /// Anchor on the connected body (its local units), or a world point without one.
    Vector2 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector2 a);
    /// On: the connected anchor is placed under the own anchor whenever the joint is built.
    bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
    void SetAutoConfigureConnectedAnchor(bool on);
    /// Whether the two joined bodies still collide with each other.
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool on);
    /// The own object's rigid body, or null.
    Rigidbody2D* attachedRigidbody() const;

    static void Describe(Schema<Joint2D>& s);

protected:
    Joint2D() = default;
    void OnEnable() override;
    void OnDisable() override;

    /// Builds the Box2D joint between the own body (a) and the connected or world body (b);
    /// `anchorA` and `anchorB` are the anchors in the bodies' local frames.
    virtual b2Joint* Build(b2World& world, b2Body& a, b2Body& b, Vector2 anchorA, Vector2 anchorB) = 0;
    /// The live Box2D joint, or null.
    b2Joint* joint() const { return rt_.joint; }
    /// The joint is rebuilt at the next sync.
    void Rebuild();

private:
    friend class Physics2DSystem;

    struct RuntimeState {
        Physics2DSystem* system = nullptr;
        b2Joint* joint = nullptr;
        b2Body* bodyA = nullptr;
        b2Body* bodyB = nullptr;
        bool dirty = true;
    };
    /// Copies of a component start with fresh state.
    struct Runtime : RuntimeState {
        Runtime() = default;
        Runtime(const Runtime&) : RuntimeState() {}
        Runtime& operator=(const Runtime&) { return *this; }
        void Reset() { static_cast<RuntimeState&>(*this) = RuntimeState(); }
    };

    Ref<Rigidbody2D> connectedBody_;
    Vector2 anchor_{0, 0};
    Vector2 connectedAnchor_{0, 0};
    bool autoConnectedAnchor_ = true;
    bool enableCollision_ = false;
    Runtime rt_;
};

}  // namespace engine
