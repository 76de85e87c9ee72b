/*
 * Builds a Box2D wheel joint from the motor and suspension settings. Motor changes reach the live
 * joint through ApplyMotor, but suspension changes need a Rebuild, since Build works out the axis
 * and stiffness. Speeds are converted between degrees here and radians in Box2D.
 */
#include "engine/physics/WheelJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/data/Schema.h"
#include "engine/physics/Box2DShapes.h"

namespace engine {

using b2util::ToB2;

void JointMotor2D::Describe(Schema<JointMotor2D>& s) {
    s.Field("motorSpeed", &JointMotor2D::motorSpeed);
    s.Field("maxMotorTorque", &JointMotor2D::maxMotorTorque);
}

void JointSuspension2D::Describe(Schema<JointSuspension2D>& s) {
    s.Field("dampingRatio", &JointSuspension2D::dampingRatio);
    s.Field("frequency", &JointSuspension2D::frequency);
    s.Field("angle", &JointSuspension2D::angle);
}

void WheelJoint2D::Describe(Schema<WheelJoint2D>& s) {
    s.Base<Joint2D>();
    s.Field("useMotor", &WheelJoint2D::useMotor_);
    s.Field("motor", &WheelJoint2D::motor_);
    s.Field("suspension", &WheelJoint2D::suspension_);
}

b2Joint* WheelJoint2D::Build(b2World& world, b2Body& a, b2Body& b, Vector2 anchorA, Vector2 anchorB) {
    b2WheelJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = ToB2(anchorA);
    def.localAnchorB = ToB2(anchorB);
    const float angle = suspension_.angle * math::Deg2Rad;
    // The angle is a world direction but Box2D wants the axis in body a's frame, and from then on
    // it turns with that body. With a turned by 30 degrees, an angle of 90 becomes a local axis at
    // 60 degrees, (0.5, 0.866).
    b2Vec2 axis = a.GetLocalVector(b2Vec2(std::cos(angle), std::sin(angle)));
    axis.Normalize();
    def.localAxisA = axis;
    def.collideConnected = enableCollision();
    if (suspension_.frequency > 0) {
        // Uses the masses of both bodies as they are now, so the same frequency gives a heavier
        // pair a stiffer spring.
        b2LinearStiffness(def.stiffness, def.damping, suspension_.frequency, std::max(suspension_.dampingRatio, 0.0f),
                          &a, &b);
    } else {
        def.enableLimit = true;  // a rigid axis
        // Equal limits at zero leave no travel along the axis; the wheel can still turn.
        def.lowerTranslation = def.upperTranslation = 0;
    }
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * math::Deg2Rad;
    // Box2D takes the torque as a magnitude, so a negative setting counts as 0; direction comes
    // from the speed's sign.
    def.maxMotorTorque = std::max(motor_.maxMotorTorque, 0.0f);
    return world.CreateJoint(&def);
}

void WheelJoint2D::ApplyMotor() {
    auto* wheel = static_cast<b2WheelJoint*>(joint());
    if (!wheel) return;
    wheel->EnableMotor(useMotor_);
    wheel->SetMaxMotorTorque(std::max(motor_.maxMotorTorque, 0.0f));
    wheel->SetMotorSpeed(motor_.motorSpeed * math::Deg2Rad);
    // A sleeping pair is not solved, so the motor could not start a resting wheel.
    wheel->GetBodyA()->SetAwake(true);
    wheel->GetBodyB()->SetAwake(true);
}

void WheelJoint2D::SetUseMotor(bool on) {
    useMotor_ = on;
    ApplyMotor();
}

void WheelJoint2D::SetMotor(const JointMotor2D& motor) {
    motor_ = motor;
    ApplyMotor();
}

void WheelJoint2D::SetSuspension(const JointSuspension2D& suspension) {
    suspension_ = suspension;
    Rebuild();
}

float WheelJoint2D::jointSpeed() const {
    auto* wheel = static_cast<const b2WheelJoint*>(joint());
    return wheel ? wheel->GetJointAngularSpeed() * math::Rad2Deg : 0.0f;
}

}  // namespace engine
