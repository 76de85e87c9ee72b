#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/PaintTube/PaintTubeManager.h"

namespace Velmora::Trickset::PaintTube {
using Types = engine::TypeList<SFX, PaintTubeManager>;
}  // namespace Velmora::Trickset::PaintTube
