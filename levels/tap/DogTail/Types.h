#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/DogTail/DogTail.h"

namespace Velmora::Trickset::DogTail {
using Types = engine::TypeList<DogRotation, DogTailManager, DogTap>;
}  // namespace Velmora::Trickset::DogTail
