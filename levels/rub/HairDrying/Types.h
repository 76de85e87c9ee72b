#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/HairDrying/DragHandler.h"
#include "levels/rub/HairDrying/Dryer.h"
#include "levels/rub/HairDrying/HairDryingManager.h"
#include "levels/rub/HairDrying/WaterDrop.h"

namespace Velmora::Trickset::HairDrying {
using Types = engine::TypeList<SFX, HairDryingManager, DragHandler, Dryer, DropDestroyer, WaterDrop>;
}  // namespace Velmora::Trickset::HairDrying
