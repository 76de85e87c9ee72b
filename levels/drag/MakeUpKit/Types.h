#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/MakeUpKit/MakeUpDragManager.h"

namespace Velmora::Trickset::MakeUpKit {
using Types = engine::TypeList<MakeUpType, SFX, MakeUpInfo, MakeUpDragManager>;
}  // namespace Velmora::Trickset::MakeUpKit
