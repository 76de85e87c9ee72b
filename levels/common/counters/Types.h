#pragma once
// The counters that level objects assemble their levels from; the build registers the list (see
// levels/CMakeLists.txt). They have no namespace, so their data names are their plain names.
#include "engine/data/TypeList.h"
#include "levels/common/counters/ColdWeatherLevel.h"

namespace Velmora::Trickset::Counters {
using Types = engine::TypeList<::ColdWeatherLevel>;
}  // namespace Velmora::Trickset::Counters
