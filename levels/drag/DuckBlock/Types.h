#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/DuckBlock/Block.h"

namespace Velmora::Trickset::DuckBlock {
using Types = engine::TypeList<SFX, Block, DuckBlockManager, BlockDragManager>;
}  // namespace Velmora::Trickset::DuckBlock
