#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/ChickenGym/ChickenGymHandler.h"

namespace Velmora::Trickset::ChickenGym {
using Types = engine::TypeList<ChickenGymHandler>;
}  // namespace Velmora::Trickset::ChickenGym
