#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/ShrimpsIDCard/ShrimpsIDCardLevelController.h"

namespace Velmora::Trickset::ShrimpsIDCard {
using Types = engine::TypeList<ShrimpsIDCardLevelController>;
}  // namespace Velmora::Trickset::ShrimpsIDCard
