#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The wood wiggle is the splinter level's second step, in the namespace of its first
// (levels/tap/FeetWood), sharing none of its components.
#include "engine/data/TypeList.h"
#include "levels/rub/FeetWoodWiggle/WoodRemovalManager.h"

namespace Velmora::Trickset::FeetWood {
using Types = engine::TypeList<SFX, WoodRemovalManager>;
}  // namespace Velmora::Trickset::FeetWood
