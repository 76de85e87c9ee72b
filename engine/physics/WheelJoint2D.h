#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

/// A joint motor: the speed it drives at and the most torque it may use.
struct JointMotor2D {
    /// Degrees per second.
    float motorSpeed = 0;
    /// Newton metres.
    float maxMotorTorque = 10000;

    static void Describe(Schema<JointMotor2D>& s);
};

/// The springy axis a wheel may travel along.
struct JointSuspension2D {
    /// 0 (no damping) to 1 (critical).
    float dampingRatio = 0.7f;
    /// Spring frequency in hertz; 0 makes the axis rigid.
    float frequency = 2.0f;
    /// Direction of travel, world degrees (90: vertical).
    float angle = 90.0f;

    static void Describe(Schema<JointSuspension2D>& s);
};

/// A wheel: the two bodies turn freely about the anchor and may slide along a sprung axis; an
/// optional motor drives the rotation. The motor speed is the connected body's turn rate relative
/// to this body, so with no connected body (the world) this body turns at minus the speed
/// (clockwise for a positive speed).
class WheelJoint2D : public Joint2D {
public:
    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    const JointMotor2D& motor() const { return motor_; }
    void SetMotor(const JointMotor2D& motor);
    const JointSuspension2D& suspension() const { return suspension_; }
    void SetSuspension(const JointSuspension2D& suspension);
    /// Current relative turn rate of the two bodies, degrees per second (0 without a live joint).
    float jointSpeed() const;

    static void Describe(Schema<WheelJoint2D>& s);

protected:
    b2Joint* Build(b2World& world, b2Body& a, b2Body& b, Vector2 anchorA, Vector2 anchorB) override;

private:
    void ApplyMotor();
    bool useMotor_ = true;
    JointMotor2D motor_;
    JointSuspension2D suspension_;
};

}  // namespace engine
