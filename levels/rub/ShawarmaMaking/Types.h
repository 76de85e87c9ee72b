#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/ShawarmaMaking/KnifeController.h"
#include "levels/rub/ShawarmaMaking/ShawarmaManager.h"

namespace Velmora::Trickset::ShawarmaMaking {
using Types = engine::TypeList<SFX, ShawarmaManager, KnifeController, ::KnifeCollision>;
}  // namespace Velmora::Trickset::ShawarmaMaking
