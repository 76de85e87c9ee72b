#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/SheepsMeat/MeatInfo.h"
#include "levels/drag/SheepsMeat/SheepMeatManager.h"

namespace Velmora::Trickset::SheepsMeat {
using Types = engine::TypeList<SFX, MeatInfo, SheepMeatManager>;
}  // namespace Velmora::Trickset::SheepsMeat
