/*
 * Registers the level's sound enum and its two components under fixed text names, which must keep
 * matching the names used in scene data.
 */
#include "levels/drag/FindCriminal/FindCriminalTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "levels/drag/FindCriminal/ItemDragManager.h"
#include "levels/drag/FindCriminal/ItemInfo.h"

void RegisterFindCriminalTypes() {
    using namespace Velmora::Trickset::FindCriminal;
    engine::RegisterEnum<SFX>({{"shoeDrop", SFX::shoeDrop}});
    engine::RegisterComponent<ItemInfo>("Velmora.Trickset.FindCriminal.ItemInfo");
    engine::RegisterComponent<ItemDragManager>("Velmora.Trickset.FindCriminal.ItemDragManager");
}
