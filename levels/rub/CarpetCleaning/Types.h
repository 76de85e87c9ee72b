#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/CarpetCleaning/CarpetCleaningManager.h"
#include "levels/rub/CarpetCleaning/ContactTriggers.h"
#include "levels/rub/CarpetCleaning/SoapBubble.h"
#include "levels/rub/CarpetCleaning/Tool.h"
#include "levels/rub/CarpetCleaning/ToolDragHandler.h"

namespace Velmora::Trickset::CarpetCleaning {
using Types = engine::TypeList<SFX, ToolType, CurrentProcess, CarpetCleaningManager, ToolDragHandler, Tool, Shower,
                               Detergent, Brush, DestroyOnShower, SoapBubble>;
}  // namespace Velmora::Trickset::CarpetCleaning
