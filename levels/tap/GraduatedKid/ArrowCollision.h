#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "levels/tap/GraduatedKid/HatApplyHandler.h"

namespace engine {
class Collider2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GraduatedKid {

/// One zone of the strip (a trigger): judges the stop of the arrow standing in it.
class ArrowCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// Which zone this is.
    arrowPos ArrowType = arrowPos::Left;
    engine::Ref<HatApplyHandler> manager;

    static void Describe(engine::Schema<ArrowCollision>& s);

protected:
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::GraduatedKid
