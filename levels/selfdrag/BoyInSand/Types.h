#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/BoyInSand/BoyInSandManager.h"

namespace Velmora::Trickset::BoyInSand {
using Types = engine::TypeList<SFX, SandPiece, BoyInSandManager>;
}  // namespace Velmora::Trickset::BoyInSand
