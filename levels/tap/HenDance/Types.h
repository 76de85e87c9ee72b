#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/HenDance/HenDance.h"

namespace Velmora::Trickset::HenDance {
using Types = engine::TypeList<Hen, HenManager, Rooster>;
}  // namespace Velmora::Trickset::HenDance
