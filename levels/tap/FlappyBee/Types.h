#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/FlappyBee/FlappyBeeHandler.h"
#include "levels/tap/FlappyBee/PlayerController.h"

namespace Velmora::Trickset::FlappyBee {
using Types = engine::TypeList<FlappyBeeHandler, PlayerController>;
}  // namespace Velmora::Trickset::FlappyBee
