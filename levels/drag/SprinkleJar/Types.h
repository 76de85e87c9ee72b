#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/SprinkleJar/PourSprinkles.h"
#include "levels/drag/SprinkleJar/SprinkleJarManager.h"

namespace Velmora::Trickset::SprinkleJar {
using Types = engine::TypeList<SFX, SprinkleJarManager, PourSprinkles>;
}  // namespace Velmora::Trickset::SprinkleJar
