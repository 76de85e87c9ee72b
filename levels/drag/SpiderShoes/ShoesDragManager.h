#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/SpiderShoes/ShoeInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset::SpiderShoes {

/// Clip names of the level.
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Six shoes, each dragged onto its own foot; a shoe released elsewhere jumps back to its pick
/// point. The sixth landing hides the interface and asks for completion 1 s later.
class ShoesDragManager : public SlotDragCopy<ShoeInfo> {
public:
    ShoesDragManager()
        : SlotDragCopy({.miss = SlotMiss::JumpBack, .useEndEase = false, .hideSlot = true,
                        .restoreLayerOnLanding = true, .fixedGoal = 6, .useEndDelay = false, .fixedEndDelay = 1.0f}) {}

    static void Describe(engine::Schema<ShoesDragManager>& s) {
        Fields<ShoesDragManager>().Declare(s, "activeRenderer isDragging selectedItem lastPosition counter "
                                              "lastSortingOrder lastLayerName requiredDistance componentsLayer "
                                              "nailInfos isPlacable getInfo()");
    }
};

}  // namespace Velmora::Trickset::SpiderShoes
