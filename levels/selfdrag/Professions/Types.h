#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/Professions/ProfessionsManager.h"

namespace Velmora::Trickset::Professions {
using Types = engine::TypeList<SFX, Arm, Item, ProfessionsManager>;
}  // namespace Velmora::Trickset::Professions
