#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CatFlying/CatFlyManager.h"

namespace Velmora::Trickset::CatFlying {
using Types = engine::TypeList<CatFlyManager>;
}  // namespace Velmora::Trickset::CatFlying
