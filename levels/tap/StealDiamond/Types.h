#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/StealDiamond/DiamondStealHandler.h"

namespace Velmora::Trickset::StealDiamond {
using Types = engine::TypeList<SFX, DiamondStealHandler>;
}  // namespace Velmora::Trickset::StealDiamond
