#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CowsUFO/CowsUFOLevelController.h"

namespace Velmora::Trickset::CowsUFO {
using Types = engine::TypeList<CowsUFOLevelController>;
}  // namespace Velmora::Trickset::CowsUFO
