#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/AquariumCleaning/AquariumCleaningManager.h"
#include "levels/rub/AquariumCleaning/PipeController.h"

namespace Velmora::Trickset::AquariumCleaning {
using Types = engine::TypeList<SFX, AquariumCleaningManager, PipeController, DirtParticle>;
}  // namespace Velmora::Trickset::AquariumCleaning
