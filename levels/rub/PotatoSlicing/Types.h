#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/PotatoSlicing/PotatoDrag.h"
#include "levels/rub/PotatoSlicing/SlicingManager.h"

namespace Velmora::Trickset::PotatoSlicing {
using Types = engine::TypeList<SFX, SlicingManager, DragManager, PotatoDrag>;
}  // namespace Velmora::Trickset::PotatoSlicing
