#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CatWigs/CatWigsLevelController.h"

namespace Velmora::Trickset::CatWigs {
using Types = engine::TypeList<CatWigsLevelController>;
}  // namespace Velmora::Trickset::CatWigs
