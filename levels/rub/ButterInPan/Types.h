#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/ButterInPan/ButterController.h"
#include "levels/rub/ButterInPan/Pan.h"

namespace Velmora::Trickset::ButterInPan {
using Types = engine::TypeList<SFX, ButterController, Pan>;
}  // namespace Velmora::Trickset::ButterInPan
