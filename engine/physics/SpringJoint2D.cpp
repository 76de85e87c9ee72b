/*
 * Turns the spring settings into a Box2D distance joint. Build creates the joint, measuring the
 * rest length first if that is still automatic. A later change of distance is applied to the live
 * joint by ApplySpring, while frequency and damping go through Rebuild, because Build is where
 * they become stiffness.
 */
#include "engine/physics/SpringJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/physics/Box2DShapes.h"

namespace engine {

using b2util::ToB2;

namespace {
constexpr float kMinDistance = 0.005f;  // world units; Box2D's shortest joint length
}

void SpringJoint2D::Describe(Schema<SpringJoint2D>& s) {
    s.Base<Joint2D>();
    s.Field("autoConfigureDistance", &SpringJoint2D::autoDistance_);
    s.Field("distance", &SpringJoint2D::distance_);
    s.Field("frequency", &SpringJoint2D::frequency_);
    s.Field("dampingRatio", &SpringJoint2D::dampingRatio_);
}

b2Joint* SpringJoint2D::Build(b2World& world, b2Body& a, b2Body& b, Vector2 anchorA, Vector2 anchorB) {
    if (autoDistance_) {
        const b2Vec2 d = a.GetWorldPoint(ToB2(anchorA)) - b.GetWorldPoint(ToB2(anchorB));
        distance_ = std::max(d.Length(), kMinDistance);
        autoDistance_ = false;  // measured once; later builds keep it
    }
    b2DistanceJointDef def;
    def.bodyA = &a;
    def.bodyB = &b;
    def.localAnchorA = ToB2(anchorA);
    def.localAnchorB = ToB2(anchorB);
    def.length = std::max(distance_, kMinDistance);
    def.collideConnected = enableCollision();
    if (frequency_ > 0) {
        // Equal limits make the joint rigid in Box2D, so a spring needs them wide apart.
        def.minLength = 0;
        def.maxLength = b2_maxFloat;
        // Stiffness depends on the bodies' masses at this moment: two dynamic 2 kg bodies have a
        // reduced mass of 1, so 1 Hz gives (2 * pi)^2, about 39.5.
        b2LinearStiffness(def.stiffness, def.damping, frequency_, std::max(dampingRatio_, 0.0f), &a, &b);
    } else {
        def.minLength = def.maxLength = def.length;
    }
    return world.CreateJoint(&def);
}

void SpringJoint2D::ApplySpring() {
    auto* spring = static_cast<b2DistanceJoint*>(joint());
    if (!spring) return;
    const float length = std::max(distance_, kMinDistance);
    // Box2D clamps each limit against the other: open both, then close them for a rigid link.
    spring->SetMinLength(0);
    spring->SetMaxLength(b2_maxFloat);
    if (frequency_ <= 0) {
        // Going from 2 to 5 without opening the limits first, this minimum would be held at the
        // old maximum of 2.
        spring->SetMinLength(length);
        spring->SetMaxLength(length);
    }
    spring->SetLength(length);
    // Changing the lengths does not wake the bodies, and a sleeping pair would not move to the new
    // distance.
    spring->GetBodyA()->SetAwake(true);
    spring->GetBodyB()->SetAwake(true);
}

void SpringJoint2D::SetDistance(float distance) {
    if (!std::isfinite(distance)) {
        LogError("SpringJoint2D.distance on '{}': {} is not a number; ignored", gameObject()->name, distance);
        return;
    }
    distance_ = distance;
    // Otherwise a first Build would replace the chosen distance by the measured one.
    autoDistance_ = false;
    ApplySpring();
}

void SpringJoint2D::SetFrequency(float hertz) {
    frequency_ = hertz < 0 ? 0 : hertz;
    Rebuild();
}

void SpringJoint2D::SetDampingRatio(float ratio) {
    dampingRatio_ = ratio < 0 ? 0 : ratio;
    Rebuild();
}

}  // namespace engine
