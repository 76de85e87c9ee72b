#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::FishHunt {

class FishHuntManager;

/// On the hook beside its trigger: the first fish the dragged hook touches is caught.
class FishCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<FishHuntManager> manager;

    static void Describe(engine::Schema<FishCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::FishHunt
