#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/Murder/MagnifyingGlass.h"
#include "levels/tap/Murder/MagnifyingGlassCollision.h"
#include "levels/tap/Murder/MurderManager.h"

namespace Velmora::Trickset::Murder {
using Types = engine::TypeList<MurderManager, MagnifyingGlass, MagnifyingGlassCollision>;
}  // namespace Velmora::Trickset::Murder
