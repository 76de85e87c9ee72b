#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/CleaningGame/FanCleaning.h"
#include "levels/rub/CleaningGame/FoamBlob.h"
#include "levels/rub/CleaningGame/ToolHandler.h"

namespace Velmora::Trickset::CleaningGame {
using Types = engine::TypeList<BlobType, FoamBlob, ToolHandler, FanCleaning>;
}  // namespace Velmora::Trickset::CleaningGame
