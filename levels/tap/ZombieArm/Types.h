#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/ZombieArm/ZombieArmHandler.h"

namespace Velmora::Trickset::ZombieArm {
using Types = engine::TypeList<ZombieArmHandler>;
}  // namespace Velmora::Trickset::ZombieArm
