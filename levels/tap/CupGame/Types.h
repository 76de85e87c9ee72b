#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CupGame/CupGameLevelController.h"

namespace Velmora::Trickset::CupGame {
using Types = engine::TypeList<CupGameLevelController>;
}  // namespace Velmora::Trickset::CupGame
