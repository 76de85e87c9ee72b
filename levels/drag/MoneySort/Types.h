#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/MoneySort/MoneySortManager.h"

namespace Velmora::Trickset::MoneySort {
using Types = engine::TypeList<SFX, moneyType, MoneyCoin, moneyCollision, moneyInfo, MoneySortManager>;
}  // namespace Velmora::Trickset::MoneySort
