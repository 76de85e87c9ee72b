#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BurgerOutline/KetchupBottle.h"
#include "levels/tap/BurgerOutline/StarPath.h"

namespace Velmora::Trickset::BurgerOutline {
using Types = engine::TypeList<StarPath, KetchupBottle>;
}  // namespace Velmora::Trickset::BurgerOutline
