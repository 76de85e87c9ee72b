#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/TeethClean/TeethCleanManager.h"
#include "levels/drag/TeethClean/TeethCollision.h"

namespace Velmora::Trickset::TeethClean {
using Types = engine::TypeList<SFX, TeethCleanManager, TeethCollision>;
}  // namespace Velmora::Trickset::TeethClean
