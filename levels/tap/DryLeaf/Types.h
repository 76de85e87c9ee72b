#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/DryLeaf/DryLeaf.h"
#include "levels/tap/DryLeaf/DryLeafLevelManager.h"
#include "levels/tap/DryLeaf/WalkingLegs.h"

namespace Velmora::Trickset::DryLeaf {
using Types = engine::TypeList<SFX, DryLeaf, WalkingLegs, DryLeafLevelManager>;
}  // namespace Velmora::Trickset::DryLeaf
