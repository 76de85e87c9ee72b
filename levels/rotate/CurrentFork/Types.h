#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/CurrentFork/CurrentForkLevelController.h"

namespace Velmora::Trickset::CurrentFork {
using Types = engine::TypeList<CurrentForkLevelController>;
}  // namespace Velmora::Trickset::CurrentFork
