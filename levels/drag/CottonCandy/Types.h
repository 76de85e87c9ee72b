#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CottonCandy/CottonCandyManager.h"

namespace Velmora::Trickset::CottonCandy {
using Types = engine::TypeList<SFX, CottonCandyManager>;
}  // namespace Velmora::Trickset::CottonCandy
