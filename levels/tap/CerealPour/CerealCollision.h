#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CerealPour {

class CerealController;

/// The bowl's trigger: each cereal piece landing stays with the bowl and patters once the
/// channel is quiet; the special piece starts the completion and silences later pieces.
class CerealCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<CerealController> controller;
    /// The special piece has landed.
    bool playSound = false;

    static void Describe(engine::Schema<CerealCollision>& s);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::CerealPour
