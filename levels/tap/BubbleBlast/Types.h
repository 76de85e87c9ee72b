#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BubbleBlast/BubbleManager.h"

namespace Velmora::Trickset::BubbleBlast {
using Types = engine::TypeList<BubbleManager>;
}  // namespace Velmora::Trickset::BubbleBlast
