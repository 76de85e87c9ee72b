#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/Squirrel/AcornDragManager.h"
#include "levels/drag/Squirrel/AcornInfo.h"

namespace Velmora::Trickset::Squirrel {
using Types = engine::TypeList<SFX, AcornInfo, AcornDragManager>;
}  // namespace Velmora::Trickset::Squirrel
