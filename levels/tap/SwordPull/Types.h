#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/SwordPull/ShakeBehaviour.h"
#include "levels/tap/SwordPull/TapTapController.h"

namespace Velmora::Trickset::SwordPull {
using Types = engine::TypeList<SFX, TapTapController, ShakeBehaviour>;
}  // namespace Velmora::Trickset::SwordPull
