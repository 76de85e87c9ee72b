#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/CanArrangement/CanManager.h"
#include "levels/rotate/CanArrangement/CanSwipe.h"

namespace Velmora::Trickset::CanArrangement {
using Types = engine::TypeList<CanManager, CanSwipe>;
}  // namespace Velmora::Trickset::CanArrangement
