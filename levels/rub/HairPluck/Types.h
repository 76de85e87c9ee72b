#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/HairPluck/HairPluckManager.h"

namespace Velmora::Trickset::HairPluck {
using Types = engine::TypeList<SFX, HairPluckManager>;
}  // namespace Velmora::Trickset::HairPluck
