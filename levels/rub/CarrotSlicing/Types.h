#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/CarrotSlicing/Carrot.h"
#include "levels/rub/CarrotSlicing/CarrotSlicingManager.h"

namespace Velmora::Trickset::CarrotSlicing {
using Types = engine::TypeList<SFX, CarrotSlicingManager, DragManager, Carrot, Cutter>;
}  // namespace Velmora::Trickset::CarrotSlicing
