#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/BerryPicking/BerryManager.h"

namespace Velmora::Trickset::BerryPicking {
using Types = engine::TypeList<SFX, Berry, Stick, StickCollision, PlateCollider, BerryManager>;
}  // namespace Velmora::Trickset::BerryPicking
