#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/AntinaSettle/AntennaRotation.h"

namespace Velmora::Trickset::AntinaSettle {
using Types = engine::TypeList<SFX, AntennaRotation>;
}  // namespace Velmora::Trickset::AntinaSettle
