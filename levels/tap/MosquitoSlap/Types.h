#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/MosquitoSlap/MosquitoSlapLevelController.h"

namespace Velmora::Trickset::MosquitoSlap {
using Types = engine::TypeList<SFX, MosquitoSlapLevelController>;
}  // namespace Velmora::Trickset::MosquitoSlap
