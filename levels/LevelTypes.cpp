/*
 * Forwards to one registration function per level, so each level keeps the list of its own types.
 * A level appears twice, as an include and as a call, and since the list is generated from the
 * level folders, a hand edit does not last.
 */
#include "levels/LevelTypes.h"

#include "levels/drag/SpiderShoes/SpiderShoesTypes.h"
#include "levels/drag/FindCriminal/FindCriminalTypes.h"
#include "levels/drag/Squirrel/SquirrelTypes.h"
#include "levels/drag/PunchMonkey/PunchMonkeyTypes.h"
#include "levels/drag/NeedlesArrange/NeedlesArrangeTypes.h"
#include "levels/drag/LunchBoxSort/LunchBoxSortTypes.h"
#include "levels/drag/SheepsMeat/SheepsMeatTypes.h"
#include "levels/drag/NailPaint/NailPaintTypes.h"

// One line per level (or template), in catalog order.

void RegisterLevelTypes() {
    RegisterSpiderShoesTypes();
    RegisterFindCriminalTypes();
    RegisterSquirrelTypes();
    RegisterPunchMonkeyTypes();
    RegisterNeedlesArrangeTypes();
    RegisterLunchBoxSortTypes();
    RegisterSheepsMeatTypes();
    RegisterNailPaintTypes();
}
