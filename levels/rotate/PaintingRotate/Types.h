#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/PaintingRotate/PaintingRotateManager.h"
#include "levels/rotate/PaintingRotate/PaintingSlide.h"

namespace Velmora::Trickset::PaintingRotate {
using Types = engine::TypeList<SFX, PaintingRotateManager, PaintingSlide>;
}  // namespace Velmora::Trickset::PaintingRotate
