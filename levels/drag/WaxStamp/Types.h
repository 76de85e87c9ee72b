#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/WaxStamp/WaxStampHandler.h"

namespace Velmora::Trickset::WaxStamp {
using Types = engine::TypeList<WaxStampHandler>;
}  // namespace Velmora::Trickset::WaxStamp
