#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/EqualTies/EqualTiesHandler.h"

namespace Velmora::Trickset::EqualTies {
using Types = engine::TypeList<SFX, EqualTiesHandler>;
}  // namespace Velmora::Trickset::EqualTies
