#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/FrogNails/FrogNailsLevelController.h"

namespace Velmora::Trickset::FrogNails {
using Types = engine::TypeList<FrogNailsLevelController>;
}  // namespace Velmora::Trickset::FrogNails
