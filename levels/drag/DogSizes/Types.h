#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/DogSizes/DogSizesLevelController.h"

namespace Velmora::Trickset::DogSizes {
using Types = engine::TypeList<DogPieceProxy, DogSizesLevelController>;
}  // namespace Velmora::Trickset::DogSizes
