#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/HangersSort/HangersDragManager.h"

namespace Velmora::Trickset::HangersSort {
using Types = engine::TypeList<SFX, hangersInfo, hangerCollision, HangersDragManager>;
}  // namespace Velmora::Trickset::HangersSort
