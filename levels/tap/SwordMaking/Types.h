#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/SwordMaking/SwordMaking.h"

namespace Velmora::Trickset::SwordMaking {
using Types = engine::TypeList<BoneDirection, SwordBones, SwordMakingManager>;
}  // namespace Velmora::Trickset::SwordMaking
