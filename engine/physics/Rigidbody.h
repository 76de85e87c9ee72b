#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

template <typename T> class Schema;

/// A 3D body in free fall: each fixed step gravity speeds it up and it moves its transform by its
/// velocity. It collides with nothing; a level adds one at run time to let a piece drop away.
class Rigidbody : public Behaviour {
public:
    /// World gravity of the 3D bodies, world units per second squared.
    static constexpr Vector3 kGravity{0.0f, -9.81f, 0.0f};

    /// Kilograms; kept for data and callers (free fall does not depend on it). At least 1e-7.
    float mass = 1.0f;
    /// Whether gravity speeds the body up.
    bool useGravity = true;
    /// A kinematic body stays where its transform is put.
    bool isKinematic = false;
    /// World units per second.
    Vector3 velocity{0.0f, 0.0f, 0.0f};

    /// Sets the mass, clamped to at least 1e-7 kg.
    void SetMass(float kilograms);

    static void Describe(Schema<Rigidbody>& s);

protected:
    void FixedUpdate() override;
};

}  // namespace engine
