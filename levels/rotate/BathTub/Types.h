#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/BathTub/tapRotator.h"

namespace Velmora::Trickset::BathTub {
using Types = engine::TypeList<SFX, tapRotator>;
}  // namespace Velmora::Trickset::BathTub
