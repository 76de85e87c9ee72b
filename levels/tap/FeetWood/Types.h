#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// One list per namespace: the namespace's wood-wiggle level names its own classes here too.
#include "engine/data/TypeList.h"
#include "levels/tap/FeetWood/NailRemovalManager.h"
#include "levels/tap/FeetWood/WoodParent.h"
#include "levels/tap/FeetWood/WoodPiece.h"

namespace Velmora::Trickset::FeetWood {
using Types = engine::TypeList<WoodParent, WoodPiece, NailRemovalManager>;
}  // namespace Velmora::Trickset::FeetWood
