#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/InsectSort/InsectSortManager.h"

namespace Velmora::Trickset::InsectSort {
using Types = engine::TypeList<SFX, InsectInfo, InsectSortManager>;
}  // namespace Velmora::Trickset::InsectSort
