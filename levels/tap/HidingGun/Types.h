#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/HidingGun/HidingGunLevelController.h"

namespace Velmora::Trickset::HidingGun {
using Types = engine::TypeList<SFX, HidingGunLevelController>;
}  // namespace Velmora::Trickset::HidingGun
