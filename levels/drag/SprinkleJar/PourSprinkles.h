#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::SprinkleJar {

class SprinkleJarManager;

/// On the jar beside its trigger: tells the manager while the jar touches the cone, and receives
/// the pour animation's events.
class PourSprinkles : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<SprinkleJarManager> manager;

    /// Animation event: a pulse, one batch of sprinkles and the "SprinkleBox" clip.
    void SpawnSprinkles();
    /// Animation event at the end of the pour: starts the finish on this component.
    void SprinkledApplied();

    static void Describe(engine::Schema<PourSprinkles>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::SprinkleJar
