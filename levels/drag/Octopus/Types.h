#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/Octopus/OctopusLevelController.h"

namespace Velmora::Trickset::Octopus {
using Types = engine::TypeList<OctopusLevelController>;
}  // namespace Velmora::Trickset::Octopus
