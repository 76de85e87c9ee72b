/*
 * Registers the level's clip enum, piece record and drag manager under the names scene data uses.
 */
#include "levels/drag/LunchBoxSort/LunchBoxSortTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "levels/drag/LunchBoxSort/LunchBoxDragManager.h"
#include "levels/drag/LunchBoxSort/LunchBoxInfo.h"

void RegisterLunchBoxSortTypes() {
    using namespace Velmora::Trickset::LunchBoxSort;
    // These strings are kept by hand: a member added to SFX needs a row here and a case in
    // ClipName.
    engine::RegisterEnum<SFX>({{"None", SFX::None},
                               {"donutDrop", SFX::donutDrop},
                               {"drop1", SFX::drop1},
                               {"drop2", SFX::drop2},
                               {"spoonDrop", SFX::spoonDrop},
                               {"pick", SFX::pick}});
    engine::RegisterComponent<LunchBoxInfo>("Velmora.Trickset.LunchBoxSort.LunchBoxInfo");
    engine::RegisterComponent<LunchBoxDragManager>("Velmora.Trickset.LunchBoxSort.LunchBoxDragManager");
}
