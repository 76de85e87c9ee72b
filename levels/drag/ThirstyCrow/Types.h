#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/ThirstyCrow/CrowStoneManager.h"

namespace Velmora::Trickset::ThirstyCrow {
using Types = engine::TypeList<SFX, StoneInfo, CrowStoneManager>;
}  // namespace Velmora::Trickset::ThirstyCrow
