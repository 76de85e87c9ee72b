#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BearSink {

class BearSinkHandler;

/// The goal trigger at the top of the water: the bear reaching it stops there and the level ends.
class BearCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<BearSinkHandler> controller;

    static void Describe(engine::Schema<BearCollision>& s);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::BearSink
