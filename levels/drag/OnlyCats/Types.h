#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/OnlyCats/OnlyCatsLevelController.h"

namespace Velmora::Trickset::OnlyCats {
using Types = engine::TypeList<AnimalPiece, OnlyCatsLevelController>;
}  // namespace Velmora::Trickset::OnlyCats
