#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/Headache/Arms.h"
#include "levels/rub/Headache/HeadacheManager.h"

namespace Velmora::Trickset::Headache {
using Types = engine::TypeList<SFX, HeadacheManager, Arms>;
}  // namespace Velmora::Trickset::Headache
