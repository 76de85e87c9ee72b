#pragma once
#include <string>

#include "engine/data/NamedEnum.h"
#include "levels/drag/NailPaint/NailInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset::NailPaint {

/// Clip names of the level (the placement plays nailDrop0 .. nailDrop4 by the nail's index).
TRICKSET_ENUM(SFX, nailDrop = 0)

/// Five nails, each dragged onto its own fingertip; a nail released elsewhere jumps back. The
/// fifth landing raises the completion event at once (no interface hiding, no delay).
class NailsDragManager : public SlotDragCopy<NailInfo> {
public:
    NailsDragManager()
        : SlotDragCopy({.miss = SlotMiss::JumpBack, .useEndEase = false, .hideSlot = true, .restoreLayerOnLanding = true,
                        .fixedGoal = 5, .completion = SlotCompletion::EventOnly, .cameraField = true}) {}

    static void Describe(engine::Schema<NailsDragManager>& s) {
        Fields<NailsDragManager>().Declare(s, "activeRenderer isDragging selectedItem lastPosition counter "
                                              "lastSortingOrder lastLayerName requiredDistance componentsLayer "
                                              "stepCamera nailInfos isPlacable getInfo()");
    }

protected:
    std::string PlacementClip(engine::GameObject* item) const override {
        const NailInfo* info = item->GetComponent<NailInfo>();
        return "nailDrop" + std::to_string(info ? info->nailID : 0);
    }
};

}  // namespace Velmora::Trickset::NailPaint
