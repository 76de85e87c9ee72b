#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/BirthdayWorm/WormBirthdayHandler.h"

namespace Velmora::Trickset::BirthdayWorm {
using Types = engine::TypeList<wormColor, SFX, WormInfo, WormBirthdayHandler>;
}  // namespace Velmora::Trickset::BirthdayWorm
