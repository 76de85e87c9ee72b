#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/SootCandies/AnimationEvent.h"
#include "levels/tap/SootCandies/CandyInfo.h"
#include "levels/tap/SootCandies/FoodInfo.h"
#include "levels/tap/SootCandies/FoodSupplyHandler.h"

namespace Velmora::Trickset::SootCandies {
using Types = engine::TypeList<SFX, FoodInfo, CandyInfo, AnimationEvent, FoodSupplyHandler>;
}  // namespace Velmora::Trickset::SootCandies
