/*
 * Registers the needle level's sound enum, its piece record and its manager for scene data.
 */
#include "levels/drag/NeedlesArrange/NeedlesArrangeTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "levels/drag/NeedlesArrange/PuzzleDragManager.h"
#include "levels/drag/NeedlesArrange/PuzzleInfo.h"

void RegisterNeedlesArrangeTypes() {
    using namespace Velmora::Trickset::NeedlesArrange;
    // The names are spelled exactly as ClipName returns them for the same values.
    engine::RegisterEnum<SFX>({{"shoeDrop", SFX::shoeDrop}, {"needleCushion", SFX::needleCushion}});
    engine::RegisterComponent<PuzzleInfo>("Velmora.Trickset.NeedlesArrange.PuzzleInfo");
    engine::RegisterComponent<PuzzleDragManager>("Velmora.Trickset.NeedlesArrange.PuzzleDragManager");
}
