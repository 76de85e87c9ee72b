#pragma once
#include "engine/data/NamedEnum.h"
#include <vector>

#include "engine/core/Object.h"
#include "levels/drag/SpiderShoes/ShoeInfo.h"
#include "levels/drag/templates/SlotDragManager.h"

namespace Velmora::Trickset::SpiderShoes {

/// Clip names of the level.
TRICKSET_ENUM(SFX, shoeDrop = 0)

/// Six shoes, each dragged onto its own foot; a shoe released elsewhere jumps back to its pick
/// point. The sixth landing hides the interface and asks for completion 1 s later.
class ShoesDragManager : public SlotDragManager {
public:
    /// The shoes (authoring list; play does not read it).
    std::vector<engine::Ref<ShoeInfo>> nailInfos;

    ShoesDragManager();

    /// Authoring: fills nailInfos with every ShoeInfo under the level object and numbers them.
    void getInfo();

    static void Describe(engine::Schema<ShoesDragManager>& s);

protected:
    bool IsItem(engine::GameObject* item) const override;
    engine::GameObject* SlotOf(engine::GameObject* item) const override;
    int ListCount() const override { return static_cast<int>(nailInfos.size()); }
};

}  // namespace Velmora::Trickset::SpiderShoes
