#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The rock-star counter has no namespace; the instruments are the shared tappable objects.
#include "engine/data/TypeList.h"
#include "levels/tap/RockStar/GirlRockstar.h"

namespace Velmora::Trickset::RockStar {
using Types = engine::TypeList<::GirlRockstar>;
}  // namespace Velmora::Trickset::RockStar
