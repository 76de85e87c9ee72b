#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/PaperMetal/ItemMover.h"
#include "levels/drag/PaperMetal/PaperMetalManager.h"

namespace Velmora::Trickset::PaperMetal {
using Types = engine::TypeList<SFX, itemType, PaperMetalManager, ItemMover>;
}  // namespace Velmora::Trickset::PaperMetal
