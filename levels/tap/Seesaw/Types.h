#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/Seesaw/SeeSawHandler.h"

namespace Velmora::Trickset::Seesaw {
using Types = engine::TypeList<SeeSawHandler>;
}  // namespace Velmora::Trickset::Seesaw
