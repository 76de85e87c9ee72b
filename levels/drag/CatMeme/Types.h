#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CatMeme/CatMemeLevelController.h"

namespace Velmora::Trickset::CatMeme {
using Types = engine::TypeList<FoodItem, PlateSlot, CatMemeLevelController>;
}  // namespace Velmora::Trickset::CatMeme
