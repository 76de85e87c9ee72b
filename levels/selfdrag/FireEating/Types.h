#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/FireEating/FireEatingManager.h"

namespace Velmora::Trickset::FireEating {
using Types = engine::TypeList<SFX, FireController, EggController, FireEatingManager>;
}  // namespace Velmora::Trickset::FireEating
