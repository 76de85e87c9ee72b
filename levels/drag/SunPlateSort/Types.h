#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/SunPlateSort/PlateSortManager.h"

namespace Velmora::Trickset::SunPlateSort {
using Types = engine::TypeList<SFX, PlateInfo, PlateSortManager>;
}  // namespace Velmora::Trickset::SunPlateSort
