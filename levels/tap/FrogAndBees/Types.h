#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/FrogAndBees/BeeEatingManager.h"
#include "levels/tap/FrogAndBees/BeeFlying.h"

namespace Velmora::Trickset::FrogAndBees {
using Types = engine::TypeList<SFX, BeeEatingManager, BeeFlying>;
}  // namespace Velmora::Trickset::FrogAndBees
