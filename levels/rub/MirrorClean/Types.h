#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/MirrorClean/WindowCleanHandler.h"

namespace Velmora::Trickset::MirrorClean {
using Types = engine::TypeList<SFX, WindowCleanHandler>;
}  // namespace Velmora::Trickset::MirrorClean
