#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The level is assembled from the shared interaction components and the activity counter, so it
// brings no types of its own.
#include "engine/data/TypeList.h"

namespace Velmora::Trickset::ColdWeather {
using Types = engine::TypeList<>;
}  // namespace Velmora::Trickset::ColdWeather
