#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CigaretteSmoke/CigaretteSmokeLevelController.h"

namespace Velmora::Trickset::CigaretteSmoke {
using Types = engine::TypeList<CigaretteSmokeLevelController>;
}  // namespace Velmora::Trickset::CigaretteSmoke
