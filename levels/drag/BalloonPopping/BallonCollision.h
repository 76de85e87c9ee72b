#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::BalloonPopping {

class BalloonDragManager;

/// On each balloon beside its trigger: the pin's touch pops it once.
class BallonCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// The pop effect, inactive until the pop and removed 0.3 s after it.
    engine::Ref<engine::GameObject> balloonPop;
    engine::Ref<BalloonDragManager> balloonDragManager;

    static void Describe(engine::Schema<BallonCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool popped_ = false;  // two of the pin's contacts in one step pop it once
};

}  // namespace Velmora::Trickset::BalloonPopping
