#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/Pigeons/CircleSwipeRotator2D.h"
#include "levels/rotate/Pigeons/PigeonsHandler.h"

namespace Velmora::Trickset::Pigeons {
TRICKSET_ENUM(SFX, PigeonsPick, PigeonsPlaced)
using Types = engine::TypeList<SFX, CircleSwipeRotator2D, PigeonsHandler>;
}  // namespace Velmora::Trickset::Pigeons
