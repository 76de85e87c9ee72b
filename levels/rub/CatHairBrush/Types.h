#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/CatHairBrush/CatHairHandler.h"
#include "levels/rub/CatHairBrush/HairCollider.h"

namespace Velmora::Trickset::CatHairBrush {
using Types = engine::TypeList<CatHairHandler, hairCollider>;
}  // namespace Velmora::Trickset::CatHairBrush
