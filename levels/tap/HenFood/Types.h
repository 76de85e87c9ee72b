#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/HenFood/GridGenerator.h"
#include "levels/tap/HenFood/HenMover.h"

namespace Velmora::Trickset::HenFood {
using Types = engine::TypeList<Direction, SFX, GridGenerator, HenMover, HenMouth>;
}  // namespace Velmora::Trickset::HenFood
