#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/TyrePressure/TyrePressureHandler.h"

namespace Velmora::Trickset::TyrePressure {
using Types = engine::TypeList<SFX, TyrePressureHandler>;
}  // namespace Velmora::Trickset::TyrePressure
