#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "levels/rub/CarpetCleaning/CarpetCleaningManager.h"

namespace engine {
class SortingGroup;
template <typename T> class Schema;
}  // namespace engine

namespace Velmora::Trickset::CarpetCleaning {

class Shower;

/// One of the three tools: lifted above the others while held, tilted (brush, detergent), and
/// home again in 0.3 s when let go. The shower head sprays only when picked in the washing phase.
class Tool : public engine::Behaviour {
public:
    ToolType toolType = ToolType::Shower;
    /// A copy of the manager's phase.
    CurrentProcess currentProcess = CurrentProcess::ApplyPowder;
    /// World position at start.
    engine::Vector3 initialPosition{0.0f, 0.0f, 0.0f};
    bool isPicked = false;
    /// Set on the shower head only.
    engine::Ref<Shower> showerTool;

    void OnPick();
    void OnDrop();
    void ResetToInitialPosition();

    static void Describe(engine::Schema<Tool>& s);

protected:
    void Start() override;

private:
    void SetSpray(bool on);

    engine::Quaternion _initialRotation{1.0f, 0.0f, 0.0f, 0.0f};
    engine::Ref<engine::SortingGroup> _toolSortingOrder;
};

/// The shower head's spray: the particles and the trigger that bursts the foam, both off at start.
class Shower : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> destroyer;
    engine::Ref<engine::GameObject> showerParticle;

    static void Describe(engine::Schema<Shower>& s);

protected:
    void Start() override;
};

}  // namespace Velmora::Trickset::CarpetCleaning
