#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/PhoneFlip/PhoneFlipManager.h"

namespace Velmora::Trickset::PhoneFlip {
using Types = engine::TypeList<PhoneFlipManager>;
}  // namespace Velmora::Trickset::PhoneFlip
