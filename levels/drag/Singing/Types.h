#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/Singing/SingingLevelController.h"

namespace Velmora::Trickset::Singing {
using Types = engine::TypeList<SingingLevelController>;
}  // namespace Velmora::Trickset::Singing
