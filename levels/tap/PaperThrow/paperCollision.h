#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Collider2D;
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::PaperThrow {

class PaperThrowManager;

/// A trigger zone of the bin or beside it: behind the bin's front, back to the player, or the
/// bin's inside, which counts and removes the ball.
class paperCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<PaperThrowManager> manager;
    /// This zone is the bin's inside.
    bool isDestroyable = false;
    /// This zone hands a ball back to the player.
    bool isRespawn = false;
    /// Switched off by the zone (the bin's catching zone).
    engine::Ref<engine::GameObject> dustbin;

    static void Describe(engine::Schema<paperCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::PaperThrow
