#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/ChickSort/ChickSortManager.h"

namespace Velmora::Trickset::ChickSort {
using Types = engine::TypeList<SFX, ChickSortManager>;
}  // namespace Velmora::Trickset::ChickSort
