#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FlappyBee {

class FlappyBeeHandler;

/// The bee: its own gravity each physics step, a push per tap, a tilt with its legs; an obstacle
/// ends the attempt and reloads the scene, the nest's hanger completes the level.
class PlayerController : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// Force of one push, over one physics step (newtons).
    float upwardForce = 5.0f;
    /// Highest upward speed, world units per second.
    float maxUpwardVelocity = 5.0f;
    engine::Ref<FlappyBeeHandler> flappyBeeHandler;
    /// The bee's own downward acceleration, world units per second squared.
    float gravityScale = 1.0f;
    engine::Ref<engine::Rigidbody2D> _rb;
    /// Tilt while rising and falling, degrees.
    float upwardRotation = 10.0f;
    float downwardRotation = -10.0f;
    /// Seconds of each tilt tween.
    float rotationDuration = 0.2f;
    std::vector<engine::Ref<engine::Transform>> legs;
    /// The bee is flying.
    bool inputEnabled = false;
    /// The bee's place in the nest.
    engine::Ref<engine::GameObject> beeInsideNest;

    /// Whether the attempt has ended (crashed or nested): later contacts change nothing.
    bool Finished() const { return finished_; }

    static void Describe(engine::Schema<PlayerController>& s);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Push();
    void Tilt(bool rising);
    void Crash();
    void Nest();
    void StopFlying();

    /// The pending reload after a crash (once per attempt).
    engine::TweenHandle reload_;
    bool finished_ = false;
    /// The tilt the tweens are turning to: 0 none yet, 1 rising, -1 falling.
    int tilt_ = 0;
};

}  // namespace Velmora::Trickset::FlappyBee
