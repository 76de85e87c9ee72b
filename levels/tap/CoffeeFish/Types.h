#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CoffeeFish/CoffeeFillHandler.h"
#include "levels/tap/CoffeeFish/SpriteRendererVerticalFill.h"

namespace Velmora::Trickset::CoffeeFish {
using Types = engine::TypeList<SFX, SpriteRendererVerticalFill, CoffeeFillHandler>;
}  // namespace Velmora::Trickset::CoffeeFish
