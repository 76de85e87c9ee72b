#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/HairCutting/ScissorDragManager.h"
#include "levels/rub/HairCutting/ScissorEventsHandler.h"
#include "levels/rub/HairCutting/ScissorInfo.h"

namespace Velmora::Trickset::HairCutting {
using Types = engine::TypeList<SFX, ScissorInfo, ScissorEventsHandler, ScissorDragManager>;
}  // namespace Velmora::Trickset::HairCutting
