#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CupSize/CupSizeHandler.h"

namespace Velmora::Trickset::CupSize {
using Types = engine::TypeList<CupSizeHandler>;
}  // namespace Velmora::Trickset::CupSize
