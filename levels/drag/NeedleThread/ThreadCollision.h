#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::NeedleThread {

/// Beside one trigger of the thread-and-eye pair: contacts with the other ("CollisionObject")
/// set and clear ThreadManager::isPlacable.
class ThreadCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    static void Describe(engine::Schema<ThreadCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::NeedleThread
