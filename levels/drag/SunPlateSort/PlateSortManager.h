#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/SunPlateSort/PlateInfo.h"
#include "levels/drag/templates/slotdrag/KeptParentSlotDrag.h"

namespace Velmora::Trickset::SunPlateSort {

/// Clip names under "Sounds/Gameplay/" (the placements play plateSound0 .. plateSound3 instead).
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Ten plates set one by one onto their places. A held plate is drawn on "TopSharpen"; placed, it
/// bounces in with the next of four plate clips; a miss glides back and stays on "Picked". The
/// tenth plate pulses the final plate and the level asks for completion.
class PlateSortManager : public KeptParentSlotDrag {
public:
    /// Pulses at the goal.
    engine::Ref<engine::Transform> finalPlate;
    /// Number of the next plate clip, 0 to 3.
    int plateID = 0;

    PlateSortManager();

    /// The plate goes to "Picked" first, then the placement.
    void PlaceItemOnRequiredPlace() override;

    static void Describe(engine::Schema<PlateSortManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return kGoal; }
    /// "plateSound" followed by plateID.
    std::string PlacementClip(engine::GameObject* item) const override;
    /// The next clip number, and the plate on "Default".
    void PlacementStarted(engine::GameObject* item, engine::GameObject* place) override;
    /// Back home, the plate stays lifted on "Picked".
    void GlidedBack(engine::GameObject* item) override;
    void GoalExtras() override;

private:
    static constexpr int kGoal = 10;
};

}  // namespace Velmora::Trickset::SunPlateSort
