#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/StarPaperCutting/ScissorDragManager.h"
#include "levels/rub/StarPaperCutting/ScissorEventsHandler.h"
#include "levels/rub/StarPaperCutting/ScissorInfo.h"

namespace Velmora::Trickset::StarPaperCutting {
using Types = engine::TypeList<SFX, ScissorInfo, ScissorEventsHandler, ScissorDragManager>;
}  // namespace Velmora::Trickset::StarPaperCutting
