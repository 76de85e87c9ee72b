#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/HairBridge/HairBridgeHandler.h"
#include "levels/drag/HairBridge/SquirrelJumpHandler.h"

namespace Velmora::Trickset::HairBridge {
using Types = engine::TypeList<SFX, HairBridgeHandler, SquirrelJumpHandler>;
}  // namespace Velmora::Trickset::HairBridge
