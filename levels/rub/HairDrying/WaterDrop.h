#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::HairDrying {

/// One drop in the hair: 0.4 s in the air stream commits it (it shakes, fades, pops with a
/// splash); leaving the stream sooner stops the shake and it waits for the next touch.
class WaterDrop : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    bool isRemoved = false;
    /// The splash.
    engine::Ref<engine::ParticleSystem> dropParticle;
    bool hasShaken = false;
    engine::Coroutine removalRoutine;
    engine::TweenHandle shakeTween;

    static void Describe(engine::Schema<WaterDrop>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    engine::Routine Removal();
};

}  // namespace Velmora::Trickset::HairDrying
