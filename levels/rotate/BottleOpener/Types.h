#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/BottleOpener/BottleOpeningManager.h"
#include "levels/rotate/BottleOpener/Cap.h"

namespace Velmora::Trickset::BottleOpener {
using Types = engine::TypeList<BottleOpeningManager, Cap>;
}  // namespace Velmora::Trickset::BottleOpener
