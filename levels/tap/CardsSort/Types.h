#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CardsSort/CardInfo.h"
#include "levels/tap/CardsSort/CardSortManager.h"

namespace Velmora::Trickset::CardsSort {
using Types = engine::TypeList<CardInfo, CardSortManager>;
}  // namespace Velmora::Trickset::CardsSort
