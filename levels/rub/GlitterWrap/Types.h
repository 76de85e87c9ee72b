#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/GlitterWrap/GlitterFadingDrag.h"

namespace Velmora::Trickset::GlitterWrap {
using Types = engine::TypeList<GlitterFadingDrag>;
}  // namespace Velmora::Trickset::GlitterWrap
