#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/SunnyPlast/PlastSortManager.h"

namespace Velmora::Trickset::SunnyPlast {
using Types = engine::TypeList<SFX, PlastInfo, PlastSortManager>;
}  // namespace Velmora::Trickset::SunnyPlast
