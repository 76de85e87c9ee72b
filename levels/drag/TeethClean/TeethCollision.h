#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Transform;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::TeethClean {

/// Beside one trigger of the tool-and-leaf pair: the contact stops input and plays the finish,
/// 3.3 s and a frame to the completion.
class TeethCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    /// The leaf: shaken, then slid out and dropped.
    engine::Ref<engine::GameObject> tweenAnimation;
    /// Its local position is the hand's final place.
    engine::Ref<engine::Transform> placedObj;
    /// The hand that snaps to placedObj.
    engine::Ref<engine::GameObject> handObj;
    /// The shake, kept while it runs.
    engine::TweenHandle callBackTween;

    /// The finish.
    engine::Routine levelComplete();

    static void Describe(engine::Schema<TeethCollision>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool finishing_ = false;  // a second contact during the snap must not finish twice
};

}  // namespace Velmora::Trickset::TeethClean
