#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/SpiderShoes/ShoesDragManager.h"

namespace Velmora::Trickset::SpiderShoes {
using Types = engine::TypeList<SFX, ShoeInfo, ShoesDragManager>;
}  // namespace Velmora::Trickset::SpiderShoes
