#pragma once
#include "levels/drag/CatSizes/BoxSlot.h"
#include "levels/drag/CatSizes/CatItem.h"
#include "levels/drag/templates/controller/SortController.h"

namespace Velmora::Trickset::CatSizes {

/// Cats of several sizes into the boxes of their size: the canonical sorting copy, with the
/// kit's defaults and row as they stand.
class CatSizesLevelController : public SortController<CatItem, BoxSlot> {
public:
    CatSizesLevelController() : SortController(SortOptions{}) {}

    static void Describe(engine::Schema<CatSizesLevelController>& s) {
        Fields<CatSizesLevelController>({.slots = "boxSlots", .items = "cats", .mask = "catLayerMask", .held = "draggedCat"})
            .Declare(s, "boxSlots cats catLayerMask snapDistance wrongReturnDuration correctSnapDuration completeDelay "
                        "wrongSfxName correctSfxName onLevelCompleteStarted successParticles gameplayCamera draggedCat "
                        "dragOffset placedCount isComplete");
    }
};

}  // namespace Velmora::Trickset::CatSizes
