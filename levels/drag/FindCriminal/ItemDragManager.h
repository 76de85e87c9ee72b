#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/FindCriminal/ItemInfo.h"
#include "levels/drag/templates/slotdrag/MouthSlotDragManager.h"

namespace Velmora::Trickset::FindCriminal {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Drags the disguise items onto the suspect: while an item is held the suspect's open mouth
/// shows; an item released near its place glides in (and may swap to the place picture); when
/// every item of the list is in, the level raises onComplete and asks for completion. A miss
/// closes the mouth and leaves the item where it was dropped. The counter is never reset.
class ItemDragManager : public MouthSlotDragManager<ItemInfo> {
public:
    static void Describe(engine::Schema<ItemDragManager>& s) { Fields<ItemDragManager>().Declare(s, kMouthFields); }
};

}  // namespace Velmora::Trickset::FindCriminal
