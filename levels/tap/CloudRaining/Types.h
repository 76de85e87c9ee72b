#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CloudRaining/CloudRainingManager.h"

namespace Velmora::Trickset::CloudRaining {
using Types = engine::TypeList<SFX, Cloud, CloudRainingManager>;
}  // namespace Velmora::Trickset::CloudRaining
