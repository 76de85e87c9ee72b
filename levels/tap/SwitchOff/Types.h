#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/SwitchOff/SwitchClickHandler.h"

namespace Velmora::Trickset::SwitchOff {
using Types = engine::TypeList<SFX, SwitchClickHandler>;
}  // namespace Velmora::Trickset::SwitchOff
