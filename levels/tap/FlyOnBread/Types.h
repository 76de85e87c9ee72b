#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/FlyOnBread/FlyOnBreadLevelController.h"

namespace Velmora::Trickset::FlyOnBread {
using Types = engine::TypeList<SFX, FlyOnBreadLevelController>;
}  // namespace Velmora::Trickset::FlyOnBread
