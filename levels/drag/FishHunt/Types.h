#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/FishHunt/FishCollision.h"
#include "levels/drag/FishHunt/FishHuntManager.h"
#include "levels/drag/FishHunt/FishInfo.h"

namespace Velmora::Trickset::FishHunt {
using Types = engine::TypeList<SFX, fishType, FishHuntManager, FishCollision, FishInfo>;
}  // namespace Velmora::Trickset::FishHunt
