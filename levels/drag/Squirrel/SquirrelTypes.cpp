/*
 * Registers the clip enum and both acorn components under the names scene data uses. Enum names
 * are paired with values by hand, so a new clip needs its own entry.
 */
#include "levels/drag/Squirrel/SquirrelTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "levels/drag/Squirrel/AcornDragManager.h"
#include "levels/drag/Squirrel/AcornInfo.h"

void RegisterSquirrelTypes() {
    using namespace Velmora::Trickset::Squirrel;
    engine::RegisterEnum<SFX>({{"shoeDrop", SFX::shoeDrop}});
    engine::RegisterComponent<AcornInfo>("Velmora.Trickset.Squirrel.AcornInfo");
    engine::RegisterComponent<AcornDragManager>("Velmora.Trickset.Squirrel.AcornDragManager");
}
