#pragma once
// What scene data can name of the second scratch surface (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/discovering/CanvasGraphicRaycaster.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::DiscoveringItem {
using Types = engine::TypeList<Quality, ScratchMode, ScratchCardRenderType, ProgressAccuracy, ScratchCard,
                               ScratchCardManager, EraseProgress, CanvasGraphicRaycaster>;
}  // namespace Velmora::Trickset::DiscoveringItem
