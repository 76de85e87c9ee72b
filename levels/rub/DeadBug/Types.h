#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/DeadBug/DeadBugLevelController.h"

namespace Velmora::Trickset::DeadBug {
using Types = engine::TypeList<DeadBugLevelController>;
}  // namespace Velmora::Trickset::DeadBug
