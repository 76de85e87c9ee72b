#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/LunchBoxSort/LunchBoxDragManager.h"
#include "levels/drag/LunchBoxSort/LunchBoxInfo.h"

namespace Velmora::Trickset::LunchBoxSort {
using Types = engine::TypeList<SFX, LunchBoxInfo, LunchBoxDragManager>;
}  // namespace Velmora::Trickset::LunchBoxSort
