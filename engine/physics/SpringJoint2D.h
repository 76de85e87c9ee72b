#pragma once
#include "engine/physics/Joint2D.h"

namespace engine {

/// A spring between the two anchors that pulls (and pushes) them towards `distance`.
class SpringJoint2D : public Joint2D {
public:
    /// Rest length, world units. Setting it takes effect at once (the bodies wake) and switches
    /// the automatic distance off.
    float distance() const { return distance_; }
    void SetDistance(float distance);
    /// On: the rest length is the anchors' distance when the joint is first built.
    bool autoConfigureDistance() const { return autoDistance_; }
    void SetAutoConfigureDistance(bool on) { autoDistance_ = on; }
    /// Spring frequency in hertz; 0 makes the link rigid.
    float frequency() const { return frequency_; }
    void SetFrequency(float hertz);
    /// 0 (no damping) to 1 (critical).
    float dampingRatio() const { return dampingRatio_; }
    void SetDampingRatio(float ratio);

    static void Describe(Schema<SpringJoint2D>& s);

protected:
    b2Joint* Build(b2World& world, b2Body& a, b2Body& b, Vector2 anchorA, Vector2 anchorB) override;

private:
    void ApplySpring();
    float distance_ = 1.0f;
    bool autoDistance_ = true;
    float frequency_ = 1.0f;
    float dampingRatio_ = 0.0f;
};

}  // namespace engine
