#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/ShoesPolish/Brush.h"
#include "levels/rub/ShoesPolish/Cloth.h"
#include "levels/rub/ShoesPolish/Polish.h"
#include "levels/rub/ShoesPolish/ShoesPolishManager.h"
#include "levels/rub/ShoesPolish/Tool.h"
#include "levels/rub/ShoesPolish/ToolDragManager.h"

namespace Velmora::Trickset::ShoesPolish {
using Types = engine::TypeList<SFX, ShoesPolishState, ShoesPolishManager, Tool, Cloth, ToolDragManager, Polish, PolishDip,
                               ::Brush, ::BrushThreads>;
}  // namespace Velmora::Trickset::ShoesPolish
