#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/PenNib/PenNibController.h"

namespace Velmora::Trickset::PenNib {
using Types = engine::TypeList<SFX, PenNibController>;
}  // namespace Velmora::Trickset::PenNib
