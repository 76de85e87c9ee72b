#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/MoffinEating/MoffinEatingManager.h"

namespace Velmora::Trickset::MoffinEating {
using Types = engine::TypeList<SFX, Broccoli, MoffinEatingManager>;
}  // namespace Velmora::Trickset::MoffinEating
