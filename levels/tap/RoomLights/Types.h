#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/RoomLights/RoomLightsHandler.h"

namespace Velmora::Trickset::RoomLights {
using Types = engine::TypeList<RoomLightState, RoomLightsHandler>;
}  // namespace Velmora::Trickset::RoomLights
