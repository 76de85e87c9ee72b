#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/MatchStick/MatchStickController.h"

namespace Velmora::Trickset::MatchStick {
using Types = engine::TypeList<MatchStickController>;
}  // namespace Velmora::Trickset::MatchStick
