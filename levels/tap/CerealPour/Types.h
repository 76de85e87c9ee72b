#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CerealPour/CerealCollision.h"
#include "levels/tap/CerealPour/CerealController.h"

namespace Velmora::Trickset::CerealPour {
using Types = engine::TypeList<SFX, CerealController, CerealCollision>;
}  // namespace Velmora::Trickset::CerealPour
