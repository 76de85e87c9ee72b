#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/VampireTeeth/VampireTeethHandler.h"

namespace Velmora::Trickset::VampireTeeth {
using Types = engine::TypeList<SFX, VampireTeethHandler>;
}  // namespace Velmora::Trickset::VampireTeeth
