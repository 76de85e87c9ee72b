#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/AlarmStop/AlarmStopHandler.h"

namespace Velmora::Trickset::AlarmStop {
using Types = engine::TypeList<SFX, AlarmStopHandler>;
}  // namespace Velmora::Trickset::AlarmStop
