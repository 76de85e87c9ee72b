#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/JamWrapper/JamWrapperHandler.h"

namespace Velmora::Trickset::JamWrapper {
using Types = engine::TypeList<SFX, JamWrapperHandler>;
}  // namespace Velmora::Trickset::JamWrapper
