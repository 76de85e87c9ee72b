#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/WaterDrum/WaterDrum.h"

namespace Velmora::Trickset::WaterDrum {
using Types = engine::TypeList<Hole, WaterDrumManager>;
}  // namespace Velmora::Trickset::WaterDrum
