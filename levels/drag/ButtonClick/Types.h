#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/ButtonClick/ButtonPressManager.h"

namespace Velmora::Trickset::ButtonClick {
using Types = engine::TypeList<SFX, ButtonPressManager>;
}  // namespace Velmora::Trickset::ButtonClick
