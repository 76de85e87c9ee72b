#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/DuckTape/DuckTapeLevelController.h"

namespace Velmora::Trickset::DuckTape {
using Types = engine::TypeList<DuckTapeLevelController>;
}  // namespace Velmora::Trickset::DuckTape
