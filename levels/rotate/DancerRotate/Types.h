#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/DancerRotate/DancerRotateHandler.h"

namespace Velmora::Trickset::DancerRotate {
using Types = engine::TypeList<SFX, DancerRotateHandler>;
}  // namespace Velmora::Trickset::DancerRotate
