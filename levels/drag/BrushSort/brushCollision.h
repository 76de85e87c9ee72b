#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/data/NamedEnum.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
template <typename T> class Schema;
}

namespace Velmora::Trickset::BrushSort {

TRICKSET_ENUM(CollisionState, vacent = 0, occupied = 1)

class brushMover;

/// A holder's trigger: records the brush lying in it, one at a time.
class brushCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// The brush it holds, or none.
    engine::Ref<brushMover> BrushMover;
    CollisionState colliderState = CollisionState::vacent;
    /// The holder's index in the manager's brushHolder.
    int holderID = 0;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    static void Describe(engine::Schema<brushCollision>& s);

private:
    /// Records the brush and marks the holder occupied (a right brush placed correctly).
    void Take(brushMover& brush);
};

}  // namespace Velmora::Trickset::BrushSort
