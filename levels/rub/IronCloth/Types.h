#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/IronCloth/IronDraManager.h"
#include "levels/rub/IronCloth/WrinkleCollisionHandler.h"

namespace Velmora::Trickset::IronCloth {
using Types = engine::TypeList<SFX, IronDraManager, WrinkleCollisionHandler>;
}  // namespace Velmora::Trickset::IronCloth
