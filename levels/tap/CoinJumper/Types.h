#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CoinJumper/CoinJumpHandler.h"

namespace Velmora::Trickset::CoinJumper {
using Types = engine::TypeList<SFX, CoinJumpHandler>;
}  // namespace Velmora::Trickset::CoinJumper
