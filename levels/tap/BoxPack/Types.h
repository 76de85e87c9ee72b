#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BoxPack/BoxPackManager.h"

namespace Velmora::Trickset::BoxPack {
using Types = engine::TypeList<rotateDirection, SFX, BoxClicker, BoxPackManager>;
}  // namespace Velmora::Trickset::BoxPack
