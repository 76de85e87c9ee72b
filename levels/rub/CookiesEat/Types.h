#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/CookiesEat/CookiesInfo.h"
#include "levels/rub/CookiesEat/ShakeBehaviour.h"

namespace Velmora::Trickset::CookiesEat {
using Types = engine::TypeList<CookiesInfo, ShakeBehaviour>;
}  // namespace Velmora::Trickset::CookiesEat
