#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CatEyesOpen/CatEyesOpenHandler.h"

namespace Velmora::Trickset::CatEyesOpen {
using Types = engine::TypeList<SFX, CatEyesOpenHandler>;
}  // namespace Velmora::Trickset::CatEyesOpen
