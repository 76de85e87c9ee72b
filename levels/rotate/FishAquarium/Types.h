#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/FishAquarium/AquariumFish.h"
#include "levels/rotate/FishAquarium/BubbleFloat.h"
#include "levels/rotate/FishAquarium/FishAquariumLevelManager.h"
#include "levels/rotate/FishAquarium/FishBowl.h"

namespace Velmora::Trickset::FishAquarium {
using Types = engine::TypeList<FishAquariumLevelManager, FishBowl, AquariumFish, BubbleFloat>;
}  // namespace Velmora::Trickset::FishAquarium
