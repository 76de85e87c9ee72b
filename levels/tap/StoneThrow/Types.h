#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/StoneThrow/StoneThrower.h"

namespace Velmora::Trickset::StoneThrow {
using Types = engine::TypeList<SFX, StoneThrower>;
}  // namespace Velmora::Trickset::StoneThrow
