#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/EyeDrops/EyeDropsLevelController.h"

namespace Velmora::Trickset::EyeDrops {
using Types = engine::TypeList<SFX, EyeDropsLevelController>;
}  // namespace Velmora::Trickset::EyeDrops
