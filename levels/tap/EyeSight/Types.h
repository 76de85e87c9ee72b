#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/EyeSight/DirectionalButtonController.h"
#include "levels/tap/EyeSight/EyeSightItem.h"
#include "levels/tap/EyeSight/EyeSightManager.h"

namespace Velmora::Trickset::EyeSight {
using Types = engine::TypeList<EyeSightDirection, EyeSightItem, DirectionalButtonController, EyeSightManager>;
}  // namespace Velmora::Trickset::EyeSight
