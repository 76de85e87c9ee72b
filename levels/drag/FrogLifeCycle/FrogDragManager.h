#pragma once
#include "engine/data/NamedEnum.h"
#include "levels/drag/FrogLifeCycle/FrogInfo.h"
#include "levels/drag/templates/slotdrag/SlotDragCopy.h"

namespace Velmora::Trickset::FrogLifeCycle {

/// Clip names under "Sounds/Gameplay/".
TRICKSET_ENUM(SFX, frogsound = 0, frogplace = 1)

/// Four pictures of a frog's life dragged to their places in the cycle. A held picture grows to
/// 1.2; placed, it swings in and settles at 1.05, unturned; a miss glides back. The fourth landing
/// plays the frog sound and the level asks for completion one second later.
class FrogDragManager : public SlotDragCopy<FrogInfo> {
public:
    FrogDragManager()
        : SlotDragCopy({.pickScale = 1.2f, .pickScaleEase = engine::Ease::OutQuad, .miss = SlotMiss::GlideWorld,
                        .placementClip = "frogplace", .fixedGoal = 4, .useEndDelay = false,
                        .fixedEndDelay = 1.0f}) {}

    static void Describe(engine::Schema<FrogDragManager>& s) {
        Fields<FrogDragManager>().Declare(s, "activeRenderer isDragging selectedItem lastPosition counter "
                                             "lastSortingOrder lastLayerName requiredDistance componentsLayer "
                                             "nailInfos isPlacable getInfo()");
    }

protected:
    /// The swing in (0.5 s InOutBack) and the settle to 1.05 (0.5 s OutBack); no turn.
    void StartPlacementTweens(engine::GameObject* item, engine::GameObject* slot) override;
    /// One sorting step lower; the picture stays lifted.
    void Landed(engine::GameObject* item, engine::GameObject* slot) override;
    void GoalExtras() override;
};

}  // namespace Velmora::Trickset::FrogLifeCycle
