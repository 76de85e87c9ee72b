#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/MosquitoBite/MosquitoFly.h"

namespace Velmora::Trickset::MosquitoBite {
using Types = engine::TypeList<SFX, MosquitoFly>;
}  // namespace Velmora::Trickset::MosquitoBite
