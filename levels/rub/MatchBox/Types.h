#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/MatchBox/MatchBoxManager.h"

namespace Velmora::Trickset::MatchBox {
using Types = engine::TypeList<SFX, MatchBoxManager, ColliderMovementCheck>;
}  // namespace Velmora::Trickset::MatchBox
