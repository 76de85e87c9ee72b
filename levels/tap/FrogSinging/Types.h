#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/FrogSinging/FrogSingingManager.h"

namespace Velmora::Trickset::FrogSinging {
using Types = engine::TypeList<FrogType, Frog, FrogSingingManager>;
}  // namespace Velmora::Trickset::FrogSinging
