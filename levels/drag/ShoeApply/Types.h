#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/ShoeApply/ShoeApplyManager.h"

namespace Velmora::Trickset::ShoeApply {
using Types = engine::TypeList<SFX, ShoeApplyManager>;
}  // namespace Velmora::Trickset::ShoeApply
