#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/RollingBread/CrustShapingManager.h"

namespace Velmora::Trickset::RollingBread {
using Types = engine::TypeList<SFX, CrustShapingManager>;
}  // namespace Velmora::Trickset::RollingBread
