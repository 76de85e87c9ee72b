#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/TreeCutting/TreeCuttingLevelController.h"

namespace Velmora::Trickset::TreeCutting {
using Types = engine::TypeList<TreeCuttingLevelController>;
}  // namespace Velmora::Trickset::TreeCutting
