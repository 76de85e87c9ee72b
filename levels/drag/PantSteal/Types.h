#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/PantSteal/PantStealController.h"

namespace Velmora::Trickset::PantSteal {
using Types = engine::TypeList<HandState, PantStealController>;
}  // namespace Velmora::Trickset::PantSteal
