#pragma once
// What scene data can name of the plain-form scratch surface; the build registers the list (see
// levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/plain/EraseProgress.h"
#include "levels/rub/plain/ScratchCard.h"
#include "levels/rub/plain/ScratchCardManager.h"

namespace Velmora::Omnibay::Puzzle::DishWashing {
using Types = engine::TypeList<ScratchCard, ScratchCardManager, EraseProgress>;
}  // namespace Velmora::Omnibay::Puzzle::DishWashing
