#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CatCough/CatCoughLevelController.h"

namespace Velmora::Trickset::CatCough {
using Types = engine::TypeList<CatCoughLevelController>;
}  // namespace Velmora::Trickset::CatCough
