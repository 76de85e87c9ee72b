#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CharacterSort/CharacterSortDragManager.h"

namespace Velmora::Trickset::CharacterSort {
using Types = engine::TypeList<SFX, CharacterSortInfo, CharacterSortDragManager>;
}  // namespace Velmora::Trickset::CharacterSort
