#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BellRing/BallRingHandler.h"

namespace Velmora::Trickset::BellRing {
using Types = engine::TypeList<SFX, BallRingHandler>;
}  // namespace Velmora::Trickset::BellRing
