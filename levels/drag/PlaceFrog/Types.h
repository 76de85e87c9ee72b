#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/PlaceFrog/PuzzleDragManager.h"

namespace Velmora::Trickset::PlaceFrog {
using Types = engine::TypeList<GameType, SFX, PuzzleInfo, PuzzleDragManager>;
}  // namespace Velmora::Trickset::PlaceFrog
