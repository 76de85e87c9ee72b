#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/Futsal/BallBounce.h"
#include "levels/tap/Futsal/FutsalManager.h"

namespace Velmora::Trickset::Futsal {
using Types = engine::TypeList<SFX, FutsalManager, BallBounce>;
}  // namespace Velmora::Trickset::Futsal
