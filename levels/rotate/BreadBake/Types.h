#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/BreadBake/BreadBakeManager.h"
#include "levels/rotate/BreadBake/TimerNeedleRotation.h"

namespace Velmora::Trickset::BreadBake {
using Types = engine::TypeList<SFX, BreadBakeManager, TimerNeedleRotation>;
}  // namespace Velmora::Trickset::BreadBake
