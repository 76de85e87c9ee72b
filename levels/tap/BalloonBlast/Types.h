#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BalloonBlast/BaloonBlastHandler.h"

namespace Velmora::Trickset::BalloonBlast {
using Types = engine::TypeList<SFX, BaloonBlastHandler>;
}  // namespace Velmora::Trickset::BalloonBlast
