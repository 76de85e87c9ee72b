#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/input/ColliderPointer.h"

namespace engine {
class Rigidbody2D;
class Transform;
template <typename T> class Schema;
}  // namespace engine

/// A closed box: a tap on it throws its flaps open and bursts out the things inside with a random
/// sideways push and spin, holding every other level input; a second later input is back and the
/// box slides away to the left. It reports no completion of its own.
class ExplosionEffect : public engine::Behaviour, public engine::IPointerCallbacks {
public:
    /// The things in the box, hidden at the start.
    std::vector<engine::Ref<engine::Rigidbody2D>> rigidbodies;
    /// Upward force on each thing (newtons over one fixed step).
    float explosionForce = 500.0f;
    /// Largest spin of a thing either way, degrees per second.
    float rotationSpeedRange = 100.0f;
    /// The lid flaps.
    engine::Ref<engine::Transform> left;
    engine::Ref<engine::Transform> right;
    bool isCliked = false;

    static void Describe(engine::Schema<ExplosionEffect>& s);

    /// Bursts the contents out.
    void TriggerExplosion();

protected:
    void OnMouseDown() override;
};
