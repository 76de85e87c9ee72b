#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/MentosCoke/MentosDragManager.h"

namespace Velmora::Trickset::MentosCoke {
using Types = engine::TypeList<SFX, MentosInfo, MentosDragManager>;
}  // namespace Velmora::Trickset::MentosCoke
