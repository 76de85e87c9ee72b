/*
 * Keeps the body's settings in plain fields and mirrors them onto a Box2D body while one exists.
 * Enabling registers the component with Physics2DSystem, and disabling or destroying it takes it
 * out again. Setters store the value first and then pass it on if rt_.body is set, so they also
 * work before there is a body; forces and torques are dropped in that case. Teleports write
 * transform and body together, while MovePosition and MoveRotation leave a target in rt_ for the
 * physics step. Angles are degrees at this interface and radians in Box2D and rt_.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Physics2DSystem.h"

namespace engine {

using b2util::FromB2;
using b2util::ToB2;

namespace {
// Any value other than Kinematic or Static becomes a dynamic body.
b2BodyType ToB2Type(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}
constexpr float kMinMass = 0.0001f;  // kilograms

// Gives null for an acceptable value, otherwise the message saying what is wrong with it.
const char* NotNegative(const float& v) { return v < 0 ? "must not be negative" : nullptr; }
}  // namespace

void Rigidbody2D::Describe(Schema<Rigidbody2D>& s) {
    s.Base<Behaviour>();
    s.Field("bodyType", &Rigidbody2D::bodyType_);
    s.Field("simulated", &Rigidbody2D::simulated_);
    s.Field("mass", &Rigidbody2D::mass_);
    s.Field("drag", &Rigidbody2D::drag_, NotNegative);
    s.Field("angularDrag", &Rigidbody2D::angularDrag_, NotNegative);
    s.Field("gravityScale", &Rigidbody2D::gravityScale_);
    s.Field("constraints", &Rigidbody2D::constraints_);
    s.Field("collisionDetectionMode", &Rigidbody2D::detection_);
    s.Field("interpolation", &Rigidbody2D::interpolation_);
    s.Field("sharedMaterial", &Rigidbody2D::material_);
}

// The system was handed a reference to this component, so it has to let go before the memory does.
Rigidbody2D::~Rigidbody2D() {
    if (rt_.system) rt_.system->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() {
    // Describe binds the mass field directly, so a loaded value has not been through SetMass and
    // gets its lower bound here.
    if (mass_ < kMinMass) mass_ = kMinMass;
    if (Engine* e = Engine::current()) e->GetSystem<Physics2DSystem>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (rt_.system) rt_.system->RemoveBody(*this);
}

// Rescales the mass data Box2D derives from the shapes so that the total equals mass_. It must run
// after every Box2D call that recomputes mass data, since such a call puts the shape-derived total
// back.
void Rigidbody2D::ApplyMass() {
    rt_.massDirty = false;
    b2Body* body = rt_.body;
    if (!body || body->GetType() != b2_dynamicBody) return;
    body->ResetMassData();
    b2MassData data;
    body->GetMassData(&data);
    // Shapes give the centre and the spread of the mass; the total is ours.
    const bool hasShape = data.mass > 0;
    // Box2D gives the inertia about the body's origin, so the centre's share (mass * d2) comes off
    // before scaling and goes back on with the new mass. Example: shapes of 4 kg centred at (1, 0)
    // with I = 6 and mass_ = 2 give a central inertia of (6 - 4) * 2 / 4 = 1, and data.I = 1 + 2 *
    // 1 = 3.
    const float d2 = b2Dot(data.center, data.center);
    float centralI = hasShape ? (data.I - data.mass * d2) * (mass_ / data.mass) : 0.0f;
    // Box2D subtracts the centre's share again and expects a positive rest; a tiny one could be
    // lost to rounding. The negated comparison also turns NaN into 0.
    if (!(centralI > 1e-6f * (1.0f + mass_ * d2))) centralI = 0;  // too small to keep: no turning
    if (!hasShape) data.center.SetZero();
    data.mass = mass_;
    data.I = centralI > 0 ? centralI + mass_ * d2 : 0.0f;
    body->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    bodyType_ = type;
    if (!rt_.body) return;
    rt_.body->SetType(ToB2Type(type));
    // SetType recomputes the mass from the shapes, so ours has to be applied again.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool value) {
    // An unchanged value must not make the system process the switch a second time.
    if (simulated_ == value) return;
    simulated_ = value;
    if (rt_.system) rt_.system->OnSimulatedChanged(*this);
}

void Rigidbody2D::SetMass(float kilograms) {
    // Tested before the clamp because NaN < kMinMass is false, so NaN would be stored as the mass.
    if (!std::isfinite(kilograms)) {
        LogError("Rigidbody2D.mass on '{}': {} is not a number; ignored", gameObject()->name, kilograms);
        return;
    }
    mass_ = kilograms < kMinMass ? kMinMass : kilograms;
    ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (rt_.body) {
        rt_.body->SetGravityScale(scale);
        // Box2D does not integrate a sleeping body, so without waking it a resting body would
        // ignore the new gravity.
        rt_.body->SetAwake(true);
    }
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = drag < 0 ? 0 : drag;
    if (rt_.body) rt_.body->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag < 0 ? 0 : drag;
    if (rt_.body) rt_.body->SetAngularDamping(angularDrag_);
}

// The live body is the authority, as collisions and gravity change its speed; velocity_ answers
// only while there is no body.
Vector2 Rigidbody2D::velocity() const { return rt_.body ? FromB2(rt_.body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vector2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) return;
    velocity_ = v;
    if (rt_.body) rt_.body->SetLinearVelocity(ToB2(v));
}

float Rigidbody2D::angularVelocity() const {
    return rt_.body ? rt_.body->GetAngularVelocity() * math::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!std::isfinite(degreesPerSecond)) return;
    angularVelocity_ = degreesPerSecond;
    if (rt_.body) rt_.body->SetAngularVelocity(degreesPerSecond * math::Deg2Rad);
}

// SetFixedRotation recomputes the mass data when the flag changes, hence ApplyMass comes second.
// With rotation fixed Box2D reports no central inertia, and ApplyMass then passes on zero.
void Rigidbody2D::ApplyFlags() {
    if (!rt_.body) return;
    rt_.body->SetFixedRotation(freezeRotation());
    ApplyMass();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
    constraints_ = c;
    ApplyFlags();
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    // Only this one bit is set or cleared; the other constraints stay as they are.
    const int bit = static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(freeze ? (static_cast<int>(constraints_) | bit)
                                                              : (static_cast<int>(constraints_) & ~bit)));
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
    detection_ = mode;
    ApplyFlags();
}

void Rigidbody2D::SetSharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) {
    material_ = std::move(material);
    if (rt_.system) rt_.system->OnBodyMaterialChanged(*this);
}

Vector2 Rigidbody2D::position() const {
    if (rt_.body) return FromB2(rt_.body->GetPosition());
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
        LogError("Rigidbody2D.position on '{}': ({}, {}) is not a finite point; ignored", gameObject()->name, p.x, p.y);
        return;
    }
    Transform& t = *transform();
    t.SetPosition(Vector3(p, t.position().z));
    if (!rt_.body) return;
    // Records the new pose as already synced, so that this move does not look like a transform
    // change still to be carried to the body.
    rt_.syncedPosition = Physics2DSystem::Pose(t, rt_.syncedAngle);
    ++rt_.poseVersion;
    rt_.body->SetTransform(ToB2(p), rt_.body->GetAngle());
    rt_.body->SetAwake(true);
    // A teleport cancels a MovePosition still waiting for the step, which would otherwise pull the
    // body away again.
    rt_.hasMove = false;
}

float Rigidbody2D::rotation() const {
    if (rt_.body) return rt_.body->GetAngle() * math::Rad2Deg;
    float angle;
    Physics2DSystem::Pose(*transform(), angle);
    return angle * math::Rad2Deg;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    Transform& t = *transform();
    float current;
    Physics2DSystem::Pose(t, current);
    // Turns by the difference rather than assigning an angle, so the rest of the object's
    // orientation is kept. From 30 degrees to 90, it applies a 60 degree turn about z.
    t.SetRotation(math::AngleZ(degrees - current * math::Rad2Deg) * t.rotation());
    if (!rt_.body) return;
    rt_.syncedPosition = Physics2DSystem::Pose(t, rt_.syncedAngle);
    ++rt_.poseVersion;
    rt_.body->SetTransform(rt_.body->GetPosition(), degrees * math::Deg2Rad);
    rt_.body->SetAwake(true);
    rt_.hasTurn = false;
}

// Stores only the target, so position() is unchanged until the step and the last of several calls
// wins. Without a body there is no step to wait for, and it teleports.
void Rigidbody2D::MovePosition(Vector2 p) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (!rt_.body) {
        SetPosition(p);
        return;
    }
    rt_.hasMove = true;
    rt_.moveTarget = p;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (!rt_.body) {
        SetRotation(degrees);
        return;
    }
    rt_.hasTurn = true;
    // Kept in radians, unlike the parameter: 90 degrees is stored as about 1.571.
    rt_.turnTarget = degrees * math::Deg2Rad;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (!rt_.body || !std::isfinite(force.x) || !std::isfinite(force.y)) return;
    // An impulse changes the speed immediately by impulse / mass (6 on a 2 kg body adds 3 units
    // per second), whereas a force accumulates until the next step.
    if (mode == ForceMode2D::Impulse) rt_.body->ApplyLinearImpulseToCenter(ToB2(force), true);
    else rt_.body->ApplyForceToCenter(ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode) {
    // One test covers all four numbers, since a NaN or an infinity in any of them leaves the sum
    // not finite.
    if (!rt_.body || !std::isfinite(force.x + force.y + position.x + position.y)) return;
    if (mode == ForceMode2D::Impulse) rt_.body->ApplyLinearImpulse(ToB2(force), ToB2(position), true);
    else rt_.body->ApplyForce(ToB2(force), ToB2(position), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!rt_.body || !std::isfinite(torque)) return;
    if (mode == ForceMode2D::Impulse) rt_.body->ApplyAngularImpulse(torque, true);
    else rt_.body->ApplyTorque(torque, true);
}

// A component without a body counts as asleep, so IsAwake() is false for it.
bool Rigidbody2D::IsSleeping() const { return !rt_.body || !rt_.body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (rt_.body) rt_.body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
    if (rt_.body) rt_.body->SetAwake(false);
}

}  // namespace engine
