#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/AlarmPillow/AlarmPillowLevelController.h"

namespace Velmora::Trickset::AlarmPillow {
using Types = engine::TypeList<AlarmPillowLevelController>;
}  // namespace Velmora::Trickset::AlarmPillow
