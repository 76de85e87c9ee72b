#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/AntRoad/AntRoadLevelController.h"

namespace Velmora::Trickset::AntRoad {
using Types = engine::TypeList<AntRoadWalkDirection, AntRoadLevelController>;
}  // namespace Velmora::Trickset::AntRoad
