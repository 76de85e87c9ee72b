#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/DogSleep/DopSleepHandler.h"

namespace Velmora::Trickset::DogSleep {
using Types = engine::TypeList<SFX, DopSleepHandler>;
}  // namespace Velmora::Trickset::DogSleep
