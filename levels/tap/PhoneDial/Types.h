#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/PhoneDial/PhoneDialManager.h"

namespace Velmora::Trickset::PhoneDial {
using Types = engine::TypeList<SFX, PhoneDialManager>;
}  // namespace Velmora::Trickset::PhoneDial
