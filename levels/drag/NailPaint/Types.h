#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/NailPaint/NailsDragManager.h"

namespace Velmora::Trickset::NailPaint {
using Types = engine::TypeList<SFX, NailInfo, NailsDragManager>;
}  // namespace Velmora::Trickset::NailPaint
