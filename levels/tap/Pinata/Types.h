#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/Pinata/PinataManager.h"
#include "levels/tap/Pinata/SpringJointController.h"

namespace Velmora::Trickset::Pinata {
using Types = engine::TypeList<SFX, PinataManager, SpringJointController>;
}  // namespace Velmora::Trickset::Pinata
