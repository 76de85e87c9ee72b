#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/PuppetPop/PuppetPop.h"

namespace Velmora::Trickset::PuppetPop {
using Types = engine::TypeList<PuppetNeck, PuppetManager>;
}  // namespace Velmora::Trickset::PuppetPop
