#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/HeartLocket/HeartLockHandler.h"

namespace Velmora::Trickset::HeartLocket {
using Types = engine::TypeList<HeartLockHandler>;
}  // namespace Velmora::Trickset::HeartLocket
