#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/HippoLipstick/HippoLipstickLevelController.h"

namespace Velmora::Trickset::HippoLipstick {
using Types = engine::TypeList<HippoLipstickLevelController>;
}  // namespace Velmora::Trickset::HippoLipstick
