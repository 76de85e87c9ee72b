#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/SnailMove/SnailMove.h"

namespace Velmora::Trickset::SnailMove {
using Types = engine::TypeList<MoveWithTapSpeed, SnailMoveManager>;
}  // namespace Velmora::Trickset::SnailMove
