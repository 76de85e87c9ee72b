#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/DogieCutting/DogieCuttingLevelController.h"
#include "levels/rub/DogieCutting/HairChunk.h"

namespace Velmora::Trickset::DogieCutting {
using Types = engine::TypeList<HairChunk, DogieCuttingLevelController>;
}  // namespace Velmora::Trickset::DogieCutting
