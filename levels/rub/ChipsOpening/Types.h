#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/ChipsOpening/ChipsDragManager.h"

namespace Velmora::Trickset::ChipsOpening {
using Types = engine::TypeList<SFX, ChipsDragManager>;
}  // namespace Velmora::Trickset::ChipsOpening
