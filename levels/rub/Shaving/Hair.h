#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::Shaving {

/// One hair: the trimmer's head entering its trigger makes it fall, once.
class Hair : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<engine::SpriteRenderer> hair;
    /// Meets the trimmer head as a trigger; switched off at the first touch.
    engine::Ref<engine::CircleCollider2D> circleCollider2D;

    static void Describe(engine::Schema<Hair>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::Shaving
