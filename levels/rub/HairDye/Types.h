#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/HairDye/HairDyeHandler.h"

namespace Velmora::Trickset::HairDye {
using Types = engine::TypeList<SFX, HairDyeHandler>;
}  // namespace Velmora::Trickset::HairDye
