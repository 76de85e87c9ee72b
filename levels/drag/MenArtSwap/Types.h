#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/MenArtSwap/AnimalFaceSwapLevelController.h"

namespace Velmora::Trickset::MenArtSwap {
using Types = engine::TypeList<AnimalFaceTag, AnimalFaceSwapLevelController>;
}  // namespace Velmora::Trickset::MenArtSwap
