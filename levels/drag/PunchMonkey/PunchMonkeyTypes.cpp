/*
 * Makes the level's clip enum and two components known to the engine; the component names are
 * string literals, so renaming a class does not change them.
 */
#include "levels/drag/PunchMonkey/PunchMonkeyTypes.h"

#include "engine/data/EnumNames.h"
#include "engine/data/Schema.h"
#include "levels/drag/PunchMonkey/PuzzleDragManager.h"
#include "levels/drag/PunchMonkey/PuzzleInfo.h"

void RegisterPunchMonkeyTypes() {
    using namespace Velmora::Trickset::PunchMonkey;
    engine::RegisterEnum<SFX>({{"shoeDrop", SFX::shoeDrop}});
    engine::RegisterComponent<PuzzleInfo>("Velmora.Trickset.PunchMonkey.PuzzleInfo");
    engine::RegisterComponent<PuzzleDragManager>("Velmora.Trickset.PunchMonkey.PuzzleDragManager");
}
