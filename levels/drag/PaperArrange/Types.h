#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/PaperArrange/Paper.h"

namespace Velmora::Trickset::PaperArrange {
using Types = engine::TypeList<SFX, PaperType, Paper, PaperArrangeManager, PaperDragManager>;
}  // namespace Velmora::Trickset::PaperArrange
