#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/AppleWorm/ShakeBehaviour.h"
#include "levels/tap/AppleWorm/WormHandler.h"
#include "levels/tap/AppleWorm/WormManager.h"

namespace Velmora::Trickset::AppleWorm {
using Types = engine::TypeList<SFX, wormState, WormManager, WormHandler, ShakeBehaviour>;
}  // namespace Velmora::Trickset::AppleWorm
