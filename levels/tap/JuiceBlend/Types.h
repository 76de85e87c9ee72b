#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/JuiceBlend/JuiceBlendHandler.h"

namespace Velmora::Trickset::JuiceBlend {
using Types = engine::TypeList<SFX, JuiceBlendHandler>;
}  // namespace Velmora::Trickset::JuiceBlend
