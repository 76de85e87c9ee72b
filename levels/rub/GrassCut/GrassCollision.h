#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/PhysicsCallbacks.h"

namespace engine {
class GameObject;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::GrassCut {

class GrassCutManager;

/// On the mower: a blade it touches while held fades in a quarter second, is counted and hidden
/// with a light pulse; the hundredth hides the lawn and completes the level.
class GrassCollision : public engine::Behaviour, public engine::IPhysicsCallbacks {
public:
    engine::Ref<GrassCutManager> manager;

    static void Describe(engine::Schema<GrassCollision>& s);

    /// A blade whose fade has begun (it fades once however long it is touched).
    bool IsFading(const engine::GameObject* blade) const;

protected:
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    engine::Routine Fade(engine::Ref<engine::GameObject> blade);
    void CutTheRest(engine::GameObject* blade);

    std::vector<engine::Ref<engine::GameObject>> fading_;
    bool completionRequested_ = false;
};

}  // namespace Velmora::Trickset::GrassCut
