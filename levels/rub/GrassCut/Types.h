#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/GrassCut/GrassCollision.h"
#include "levels/rub/GrassCut/GrassCutManager.h"

namespace Velmora::Trickset::GrassCut {
using Types = engine::TypeList<GrassCutManager, GrassCollision>;
}  // namespace Velmora::Trickset::GrassCut
