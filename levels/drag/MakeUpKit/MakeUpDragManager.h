#pragma once
#include "engine/core/GameObject.h"
#include "engine/data/NamedEnum.h"
#include "levels/drag/MakeUpKit/MakeUpInfo.h"
#include "levels/drag/templates/slotdrag/OutlinePuzzleCopy.h"

namespace Velmora::Trickset::MakeUpKit {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Make-up items dragged onto their spots on a face; items marked multiple share a spot, which
/// stays visible. The spot reference is let go as soon as a landing starts, so an item picked
/// during a landing keeps its own. When every item is in, the background grows and the level
/// asks for completion.
class MakeUpDragManager : public OutlinePuzzleCopy<MakeUpInfo> {
public:
    MakeUpDragManager() : OutlinePuzzleCopy(Row()) {}

    /// Authoring: nailInfos = the records of the active objects under the level object, unnumbered.
    void GetInfo();

    static void Describe(engine::Schema<MakeUpDragManager>& s);

protected:
    /// The lift, then the child picture on the item's layer and order.
    void PickItem(engine::GameObject* item) override;
    bool FadesOutline(const MakeUpInfo& record) const override {
        return record.disableNailObj && record.makeUpType != MakeUpType::multiple;
    }

private:
    static SlotDragOptions Row() {
        SlotDragOptions row = OutlinePuzzleRow();
        row.releaseSlotAtPlacement = true;
        return row;
    }
};

}  // namespace Velmora::Trickset::MakeUpKit
