#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/SliceJam/JamCollision.h"
#include "levels/rub/SliceJam/JamManager.h"

namespace Velmora::Trickset::SliceJam {
using Types = engine::TypeList<SFX, JamManager, JamCollision>;
}  // namespace Velmora::Trickset::SliceJam
