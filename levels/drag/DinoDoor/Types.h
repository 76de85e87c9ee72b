#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/DinoDoor/DinoDoorLevelController.h"

namespace Velmora::Trickset::DinoDoor {
using Types = engine::TypeList<DinoDoorLevelController>;
}  // namespace Velmora::Trickset::DinoDoor
