#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/SuperMarket/SuperMarketManager.h"

namespace Velmora::Trickset::SuperMarket {
using Types = engine::TypeList<SFX, ItemType, SuperMarketCharacter, Item, SuperMarketManager>;
}  // namespace Velmora::Trickset::SuperMarket
