#pragma once
#include "engine/data/NamedEnum.h"
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "levels/drag/NailPaint/NailInfo.h"
#include "levels/drag/templates/SlotDragManager.h"

namespace Velmora::Trickset::NailPaint {

/// Clip names of the level (the placement plays nailDrop0 .. nailDrop4 by the nail's index).
TRICKSET_ENUM(SFX, nailDrop = 0)

/// Five nails, each dragged onto its own fingertip; a nail released elsewhere jumps back. The
/// fifth landing raises the completion event at once (no interface hiding, no delay).
class NailsDragManager : public SlotDragManager {
public:
    /// The nails (authoring list; play does not read it).
    std::vector<engine::Ref<NailInfo>> nailInfos;

    NailsDragManager();

    /// Authoring: fills nailInfos with every NailInfo under the level object and numbers them.
    void getInfo();

    static void Describe(engine::Schema<NailsDragManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return static_cast<int>(nailInfos.size()); }
    std::string PlacementClip(engine::GameObject* item) const override;
};

}  // namespace Velmora::Trickset::NailPaint
