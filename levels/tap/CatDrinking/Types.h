#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CatDrinking/CatDrinking.h"

namespace Velmora::Trickset::CatDrinking {
using Types = engine::TypeList<CatDrinkingManager, CatController>;
}  // namespace Velmora::Trickset::CatDrinking
