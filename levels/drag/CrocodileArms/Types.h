#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CrocodileArms/CrocodileArmsLevelController.h"

namespace Velmora::Trickset::CrocodileArms {
using Types = engine::TypeList<SFX, CrocodileArmsLevelController>;
}  // namespace Velmora::Trickset::CrocodileArms
