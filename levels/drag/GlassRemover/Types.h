#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/GlassRemover/LongLip.h"

namespace Velmora::Trickset::GlassRemover {
using Types = engine::TypeList<SFX, GlassRemover, LongLip>;
}  // namespace Velmora::Trickset::GlassRemover
