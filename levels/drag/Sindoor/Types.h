#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/Sindoor/SindoorHandler.h"

namespace Velmora::Trickset::Sindoor {
using Types = engine::TypeList<SFX, SindoorHandler>;
}  // namespace Velmora::Trickset::Sindoor
