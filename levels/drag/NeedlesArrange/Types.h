#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/NeedlesArrange/PuzzleDragManager.h"
#include "levels/drag/NeedlesArrange/PuzzleInfo.h"

namespace Velmora::Trickset::NeedlesArrange {
using Types = engine::TypeList<SFX, PuzzleInfo, PuzzleDragManager>;
}  // namespace Velmora::Trickset::NeedlesArrange
