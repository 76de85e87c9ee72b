#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/BubbleGum/GumballDragManager.h"

namespace Velmora::Trickset::BubbleGum {
using Types = engine::TypeList<SFX, GumballInfo, DropShadow, GumballDragManager>;
}  // namespace Velmora::Trickset::BubbleGum
