#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/throw/NinjaStar/NinjaStarProcess.h"

namespace Velmora::Trickset::NinjaStar {
using Types = engine::TypeList<NinjaStarProcess, Star, StarHit, StarBlock>;
}  // namespace Velmora::Trickset::NinjaStar
