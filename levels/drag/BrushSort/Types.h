#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/BrushSort/BrushSortManager.h"
#include "levels/drag/BrushSort/brushCollision.h"
#include "levels/drag/BrushSort/brushMover.h"

namespace Velmora::Trickset::BrushSort {
using Types = engine::TypeList<SFX, CollisionState, BrushSortManager, brushMover, brushCollision>;
}  // namespace Velmora::Trickset::BrushSort
