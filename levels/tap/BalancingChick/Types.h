#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BalancingChick/BalancingChickLevelController.h"

namespace Velmora::Trickset::BalancingChick {
using Types = engine::TypeList<SFX, BalancingChickLevelController>;
}  // namespace Velmora::Trickset::BalancingChick
