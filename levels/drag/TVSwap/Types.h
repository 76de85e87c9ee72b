#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/TVSwap/SwapLevelController.h"

namespace Velmora::Trickset::TVSwap {
using Types = engine::TypeList<DragConstraintMode, SwapTag, SwapLevelController>;
}  // namespace Velmora::Trickset::TVSwap
