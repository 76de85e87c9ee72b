#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/JuiceSip/JuiceSipManager.h"

namespace Velmora::Trickset::JuiceSip {
using Types = engine::TypeList<SFX, JuiceSipManager>;
}  // namespace Velmora::Trickset::JuiceSip
