#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/FlowerBlossom/FlowerBloomHandler.h"

namespace Velmora::Trickset::FlowerBlossom {
using Types = engine::TypeList<SFX, FlowerBloomHandler>;
}  // namespace Velmora::Trickset::FlowerBlossom
