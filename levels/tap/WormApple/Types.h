#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/WormApple/WormFellowCamera.h"
#include "levels/tap/WormApple/WormManager.h"
#include "levels/tap/WormApple/WormMovement.h"

namespace Velmora::Trickset::WormApple {
using Types = engine::TypeList<WormFellowCamera, WormManager, WormMovement>;
}  // namespace Velmora::Trickset::WormApple
