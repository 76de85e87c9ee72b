#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CapybaraTower/CapybaraHandler.h"

namespace Velmora::Trickset::CapybaraTower {
using Types = engine::TypeList<CapybaraHandler>;
}  // namespace Velmora::Trickset::CapybaraTower
