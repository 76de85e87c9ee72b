#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/SandwitchSort/SandwitchDragManager.h"

namespace Velmora::Trickset::SandwitchSort {
using Types = engine::TypeList<SFX, CutleryInfo, SandwitchDragManager>;
}  // namespace Velmora::Trickset::SandwitchSort
