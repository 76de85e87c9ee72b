#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/FindCriminal/ItemDragManager.h"
#include "levels/drag/FindCriminal/ItemInfo.h"

namespace Velmora::Trickset::FindCriminal {
using Types = engine::TypeList<SFX, ItemInfo, ItemDragManager>;
}  // namespace Velmora::Trickset::FindCriminal
