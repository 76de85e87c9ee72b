#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/Poppit/PoppitManager.h"

namespace Velmora::Trickset::Poppit {
using Types = engine::TypeList<PoppitManager>;
}  // namespace Velmora::Trickset::Poppit
