#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/SkyDiving/SkyDivingManager.h"

namespace Velmora::Trickset::SkyDiving {
using Types = engine::TypeList<SFX, SkyDivingCharacter, SkyDivingManager, CloudMovement>;
}  // namespace Velmora::Trickset::SkyDiving
