#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/Cinderella/CinderellaLevelController.h"

namespace Velmora::Trickset::Cinderella {
using Types = engine::TypeList<CinderellaLevelController>;
}  // namespace Velmora::Trickset::Cinderella
