#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The level's two classes have no namespace, so their data names are their plain names.
#include "engine/data/TypeList.h"
#include "levels/tap/WeightLifting/Character.h"
#include "levels/tap/WeightLifting/WeightLiftingManager.h"

namespace Velmora::Trickset::WeightLifting {
using Types = engine::TypeList<::WeightLiftingManager, ::Character>;
}  // namespace Velmora::Trickset::WeightLifting
