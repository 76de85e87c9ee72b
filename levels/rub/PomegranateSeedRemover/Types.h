#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/PomegranateSeedRemover/Husk.h"
#include "levels/rub/PomegranateSeedRemover/HuskDragHandler.h"
#include "levels/rub/PomegranateSeedRemover/PomegranateSeedManager.h"
#include "levels/rub/PomegranateSeedRemover/Seed.h"
#include "levels/rub/PomegranateSeedRemover/SeedSwipeHandler.h"

namespace Velmora::Trickset::PomegranateSeedRemover {
using Types = engine::TypeList<SFX, PomegranateSeedManager, HuskDragHandler, Husk, SeedSwipeHandler, Seed>;
}  // namespace Velmora::Trickset::PomegranateSeedRemover
