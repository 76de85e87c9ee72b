#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The namespace holds a second level (the wood wiggle) with classes of its own, so this list
// sits in a namespace of its own and the other level's list can sit beside it without a clash;
// the classes keep their FeetWood data names.
#include "engine/data/TypeList.h"
#include "levels/tap/FeetWood/NailRemovalManager.h"
#include "levels/tap/FeetWood/WoodParent.h"
#include "levels/tap/FeetWood/WoodPiece.h"

namespace Velmora::Trickset::FeetWood::SplinterTap {
using Types = engine::TypeList<WoodParent, WoodPiece, NailRemovalManager>;
}  // namespace Velmora::Trickset::FeetWood::SplinterTap
