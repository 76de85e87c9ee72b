#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/FrogRain/FrogRainLevelController.h"

namespace Velmora::Trickset::FrogRain {
using Types = engine::TypeList<RainDrop, RainManager, FrogRainLeaf, FrogRainLevelController>;
}  // namespace Velmora::Trickset::FrogRain
