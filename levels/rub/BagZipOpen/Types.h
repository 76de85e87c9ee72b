#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/BagZipOpen/BagZipOpenHandler.h"

namespace Velmora::Trickset::BagZipOpen {
using Types = engine::TypeList<BagZipOpenHandler, BagZipCollision>;
}  // namespace Velmora::Trickset::BagZipOpen
