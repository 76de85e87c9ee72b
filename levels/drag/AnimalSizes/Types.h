#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/AnimalSizes/AnimalSizesLevelController.h"

namespace Velmora::Trickset::AnimalSizes {
using Types = engine::TypeList<AnimalSizesLevelController>;
}  // namespace Velmora::Trickset::AnimalSizes
