#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/keyStar/KeyBoardManager.h"

namespace Velmora::Trickset::keyStar {
using Types = engine::TypeList<SFX, KeyBoardManager, KeyPress>;
}  // namespace Velmora::Trickset::keyStar
