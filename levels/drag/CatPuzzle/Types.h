#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/CatPuzzle/Cat.h"

namespace Velmora::Trickset::CatPuzzle {
using Types = engine::TypeList<SFX, CatType, Cat, CatPuzzleManager, CatDragManager>;
}  // namespace Velmora::Trickset::CatPuzzle
