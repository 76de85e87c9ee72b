#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BabyDuck/BabyDuckLevelController.h"

namespace Velmora::Trickset::BabyDuck {
using Types = engine::TypeList<BabyDuckLevelController>;
}  // namespace Velmora::Trickset::BabyDuck
