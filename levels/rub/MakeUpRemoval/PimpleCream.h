#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsCallbacks.h"
#include "levels/rub/MakeUpRemoval/GenericMovement.h"

namespace engine { template <typename T> class Schema; }

namespace Velmora::Trickset::MakeUpRemoval {

class CreamDrop;
class MakeUpRemoverManager;
class Pimple;

/// Step 5: the cream tube leaves a drop on each pimple it meets; the last one ends the step and
/// brings the mask and the cucumbers in.
class PimpleCream : public engine::Behaviour, public IDraggable, public engine::IPhysicsCallbacks {
public:
    engine::Ref<MakeUpRemoverManager> manager;
    engine::Ref<GenericMovement> creamMovement;
    /// Template of one drop (an inactive object).
    engine::Ref<CreamDrop> creamDrop;

    void OnPickedUp() override;
    void OnReleased() override;
    void HandleCream(Pimple* pimple);

    static void Describe(engine::Schema<PimpleCream>& s);

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    void BringMaskAndCucumbers();
    bool ended_ = false;
};

}  // namespace Velmora::Trickset::MakeUpRemoval
