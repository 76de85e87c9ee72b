#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/PisaTower/PisaTowerLevelController.h"

namespace Velmora::Trickset::PisaTower {
using Types = engine::TypeList<PisaTowerLevelController>;
}  // namespace Velmora::Trickset::PisaTower
