#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/GiraffeTeethBrush/GiraffeTeethLevelController.h"

namespace Velmora::Trickset::GiraffeTeethBrush {
using Types = engine::TypeList<GiraffeTeethLevelController>;
}  // namespace Velmora::Trickset::GiraffeTeethBrush
