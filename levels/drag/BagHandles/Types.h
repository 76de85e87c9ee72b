#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/BagHandles/BagHandlesDrag.h"

namespace Velmora::Trickset::BagHandles {
using Types = engine::TypeList<SFX, BagHandlesDrag>;
}  // namespace Velmora::Trickset::BagHandles
