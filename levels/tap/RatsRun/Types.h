#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/RatsRun/CatPaw.h"
#include "levels/tap/RatsRun/Rat.h"
#include "levels/tap/RatsRun/RatsRunManager.h"

namespace Velmora::Trickset::RatsRun {
using Types = engine::TypeList<SFX, CatPaw, Rat, RatsRunManager>;
}  // namespace Velmora::Trickset::RatsRun
