#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/ScreamingCat/ScreamingCatLevelController.h"

namespace Velmora::Trickset::ScreamingCat {
using Types = engine::TypeList<SFX, ScreamingCatLevelController>;
}  // namespace Velmora::Trickset::ScreamingCat
