#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/AntsTunnel/AntManager.h"

namespace Velmora::Trickset::AntsTunnel {
using Types = engine::TypeList<SFX, AntManager, AntsInfo>;
}  // namespace Velmora::Trickset::AntsTunnel
