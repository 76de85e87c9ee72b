/*
 * Moves a free-falling body by plain integration on the fixed step, writing straight to the
 * transform; mass is stored but plays no part.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Schema.h"

namespace engine {

namespace {
constexpr float kMinMass = 1e-7f;  // kg
}  // namespace

void Rigidbody::SetMass(float kilograms) { mass = std::max(kilograms, kMinMass); }

void Rigidbody::Describe(Schema<Rigidbody>& s) {
    s.Base<Behaviour>();
    s.Field("mass", &Rigidbody::mass);
    s.Field("useGravity", &Rigidbody::useGravity);
    s.Field("isKinematic", &Rigidbody::isKinematic);
    s.Field("velocity", &Rigidbody::velocity);
}

void Rigidbody::FixedUpdate() {
    // Leaves velocity untouched, so a body switched back from kinematic resumes at its old speed.
    if (isKinematic) return;
    const float dt = Time::fixedDeltaTime();
    // Semi-implicit Euler: the speed first, then the move by the new speed.
    if (useGravity) velocity += kGravity * dt;
    // From rest with a 0.02 s step: velocity.y becomes -0.1962, then y drops by 0.003924.
    Transform* t = transform();
    t->SetPosition(t->position() + velocity * dt);
}

}  // namespace engine
