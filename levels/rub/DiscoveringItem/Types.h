#pragma once
// What this level's scene data can name, with the second scratch engine it shares its namespace
// with (levels/rub/discovering); the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/DiscoveringItem/Broom.h"
#include "levels/rub/DiscoveringItem/BroomDragManager.h"
#include "levels/rub/DiscoveringItem/DiscoveringItemManager.h"
#include "levels/rub/DiscoveringItem/Item.h"
#include "levels/rub/discovering/CanvasGraphicRaycaster.h"
#include "levels/rub/discovering/EraseProgress.h"
#include "levels/rub/discovering/ScratchCard.h"
#include "levels/rub/discovering/ScratchCardManager.h"

namespace Velmora::Trickset::DiscoveringItem {
using Types = engine::TypeList<Quality, ScratchMode, ScratchCardRenderType, ProgressAccuracy, ScratchCard,
                               ScratchCardManager, EraseProgress, CanvasGraphicRaycaster, SFX, ItemType,
                               DiscoveringItemManager, Item, Broom, BroomDragManager>;
}  // namespace Velmora::Trickset::DiscoveringItem
