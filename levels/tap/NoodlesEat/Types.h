#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/NoodlesEat/NoodlesEatManager.h"

namespace Velmora::Trickset::NoodlesEat {
using Types = engine::TypeList<SFX, NoodlesEatManager>;
}  // namespace Velmora::Trickset::NoodlesEat
