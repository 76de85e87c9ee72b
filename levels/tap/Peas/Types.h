#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/Peas/PeasLevelController.h"

namespace Velmora::Trickset::Peas {
using Types = engine::TypeList<SFX, PeaItem, PeaPod, PeasLevelController>;
}  // namespace Velmora::Trickset::Peas
