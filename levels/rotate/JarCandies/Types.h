#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/JarCandies/TextureOffsetController.h"

namespace Velmora::Trickset::JarCandies {
using Types = engine::TypeList<TextureOffsetController>;
}  // namespace Velmora::Trickset::JarCandies
