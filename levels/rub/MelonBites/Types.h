#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/MelonBites/CookiesInfo.h"
#include "levels/rub/MelonBites/ShakeBehaviour.h"

namespace Velmora::Trickset::MelonBites {
using Types = engine::TypeList<CookiesInfo, ShakeBehaviour>;
}  // namespace Velmora::Trickset::MelonBites
