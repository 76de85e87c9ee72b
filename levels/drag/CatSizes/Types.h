#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CatSizes/CatSizesLevelController.h"

namespace Velmora::Trickset::CatSizes {
using Types = engine::TypeList<CatItem, BoxSlot, CatSizesLevelController>;
}  // namespace Velmora::Trickset::CatSizes
