#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/RainingAnimals/UmbrellaLifter.h"

namespace Velmora::Trickset::RainingAnimals {
using Types = engine::TypeList<SFX, UmbrellaLifter>;
}  // namespace Velmora::Trickset::RainingAnimals
