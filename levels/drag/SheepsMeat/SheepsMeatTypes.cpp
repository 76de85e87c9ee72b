/*
 * Registers the level's clip enum and its two components, each component under the full dotted
 * name given here as a string, which renaming the C++ class does not change.
 */
#include "levels/drag/SheepsMeat/SheepsMeatTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "levels/drag/SheepsMeat/MeatInfo.h"
#include "levels/drag/SheepsMeat/SheepMeatManager.h"

void RegisterSheepsMeatTypes() {
    using namespace Velmora::Trickset::SheepsMeat;
    engine::RegisterEnum<SFX>({{"shoeDrop", SFX::shoeDrop}});
    engine::RegisterComponent<MeatInfo>("Velmora.Trickset.SheepsMeat.MeatInfo");
    engine::RegisterComponent<SheepMeatManager>("Velmora.Trickset.SheepsMeat.SheepMeatManager");
}
