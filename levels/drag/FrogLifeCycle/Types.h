#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/FrogLifeCycle/FrogDragManager.h"

namespace Velmora::Trickset::FrogLifeCycle {
using Types = engine::TypeList<SFX, FrogInfo, FrogDragManager>;
}  // namespace Velmora::Trickset::FrogLifeCycle
