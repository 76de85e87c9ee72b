#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/Shaving/Hair.h"
#include "levels/rub/Shaving/ShavingManager.h"
#include "levels/rub/Shaving/Trimmer.h"

namespace Velmora::Trickset::Shaving {
using Types = engine::TypeList<SFX, ShavingManager, Trimmer, TrimmerCollision, Hair>;
}  // namespace Velmora::Trickset::Shaving
