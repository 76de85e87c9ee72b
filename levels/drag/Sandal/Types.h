#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/Sandal/SandalLevelController.h"

namespace Velmora::Trickset::Sandal {
using Types = engine::TypeList<SandalOption, SandalLevelController>;
}  // namespace Velmora::Trickset::Sandal
