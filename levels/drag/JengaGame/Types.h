#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/JengaGame/JengaGameHandler.h"

namespace Velmora::Trickset::JengaGame {
using Types = engine::TypeList<SFX, JengaGameHandler>;
}  // namespace Velmora::Trickset::JengaGame
