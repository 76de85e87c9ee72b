#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/HidingSheep/HidingSheepLevelController.h"
#include "levels/rub/HidingSheep/WoolPiece.h"

namespace Velmora::Trickset::HidingSheep {
using Types = engine::TypeList<WoolPiece, HidingSheepLevelController>;
}  // namespace Velmora::Trickset::HidingSheep
