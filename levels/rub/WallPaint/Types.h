#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/WallPaint/PaintonWallHandler.h"

namespace Velmora::Trickset::WallPaint {
using Types = engine::TypeList<SFX, PaintonWallHandler>;
}  // namespace Velmora::Trickset::WallPaint
