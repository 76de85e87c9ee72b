#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The toy's component has no namespace of its own.
#include "engine/data/TypeList.h"
#include "levels/tap/ToyFlip/ToyController.h"

namespace Velmora::Trickset::ToyFlip {
using Types = engine::TypeList<::ToyController>;
}  // namespace Velmora::Trickset::ToyFlip
