#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/CatHairCut/CatHairCutLevelController.h"

namespace Velmora::Trickset::CatHairCut {
using Types = engine::TypeList<CatHairCutLevelController>;
}  // namespace Velmora::Trickset::CatHairCut
