#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/FishFossil/FossilDragManager.h"

namespace Velmora::Trickset::FishFossil {
using Types = engine::TypeList<SFX, FossilInfo, FossilDragManager>;
}  // namespace Velmora::Trickset::FishFossil
