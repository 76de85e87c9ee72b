#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::FlaskBlast {

class FlaskBlastManager;

/// On the dragged tube beside its trigger: the first touch of the flask stops the drag, poses the
/// tube and starts the pour.
class TubeCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<FlaskBlastManager> manager;
    /// The tube's pouring pose (its local position and world rotation).
    engine::Ref<engine::Transform> finalObj;

    /// Poses the tube over 0.5 s, then starts the pour and hides the tube; `collidedObj` is not used.
    engine::Routine placeAtPoint(engine::GameObject* collidedObj);

    static void Describe(engine::Schema<TubeCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace Velmora::Trickset::FlaskBlast
