#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/FoxFinding/Animal.h"
#include "levels/tap/FoxFinding/FoxFindingManager.h"

namespace Velmora::Trickset::FoxFinding {
using Types = engine::TypeList<AnimalType, FoxFindingManager, Animal>;
}  // namespace Velmora::Trickset::FoxFinding
