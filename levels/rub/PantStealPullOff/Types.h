#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The pull-off level shares the namespace of the hand-steal level (levels/drag/PantSteal) but none
// of its components.
#include "engine/data/TypeList.h"
#include "levels/rub/PantStealPullOff/PantStealHandler.h"

namespace Velmora::Trickset::PantSteal {
using Types = engine::TypeList<SFX, PantStealHandler>;
}  // namespace Velmora::Trickset::PantSteal
