#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/SheepWool/SheepWoolManager.h"

namespace Velmora::Trickset::SheepWool {
using Types = engine::TypeList<SFX, SheepWoolManager, sheepHair>;
}  // namespace Velmora::Trickset::SheepWool
