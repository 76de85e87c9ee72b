#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/DogFold/DogFold.h"

namespace Velmora::Trickset::DogFold {
using Types = engine::TypeList<SFX, DogFoldManager, DogPaperClick>;
}  // namespace Velmora::Trickset::DogFold
