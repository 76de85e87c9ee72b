#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class Collider2D;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Murder {

class MagnifyingGlass;

/// The lens: its first touch of the culprit (the collider tagged "CollisionObject") stops the
/// glass beside it, puts the lens view out, knocks the culprit off and completes the level 1 s
/// after the glass has arrived.
class MagnifyingGlassCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<MagnifyingGlass> magnifyingGlass;
    bool hasTriggered = false;

    static void Describe(engine::Schema<MagnifyingGlassCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void KnockOut(engine::GameObject* culprit);
};

}  // namespace Velmora::Trickset::Murder
