#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/PopcornClouds/CornCloudsHandler.h"

namespace Velmora::Trickset::PopcornClouds {
using Types = engine::TypeList<FloatDirection, CornCloudsHandler>;
}  // namespace Velmora::Trickset::PopcornClouds
