#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/TungTungSahur/TungTungSahurLevelController.h"
#include "levels/tap/TungTungSahur/WoodChunk.h"

namespace Velmora::Trickset::TungTungSahur {
using Types = engine::TypeList<SFX, WoodChunk, TungTungSahurLevelController>;
}  // namespace Velmora::Trickset::TungTungSahur
