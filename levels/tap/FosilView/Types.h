#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/FosilView/FosilViewHandler.h"

namespace Velmora::Trickset::FosilView {
using Types = engine::TypeList<SFX, FosilInfo, FosilViewHandler>;
}  // namespace Velmora::Trickset::FosilView
