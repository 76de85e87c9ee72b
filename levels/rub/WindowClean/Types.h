#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/WindowClean/WindowCleanHandler.h"

namespace Velmora::Trickset::WindowClean {
using Types = engine::TypeList<SFX, WindowCleanHandler>;
}  // namespace Velmora::Trickset::WindowClean
