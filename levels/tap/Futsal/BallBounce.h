#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Rigidbody2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Futsal {

class FutsalManager;

/// The ball: landing on top of the kicker bounces it straight up and counts; the eighth landing
/// freezes it; a fall into the zone below restarts the level.
class BallBounce : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<engine::Rigidbody2D> _rb;
    engine::Ref<FutsalManager> _futsalManager;
    /// Upward speed after a bounce, world units a second.
    float bounceVelocity = 5.0f;

    static void Describe(engine::Schema<BallBounce>& s);

protected:
    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::Futsal
