#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/templates/selfdrag/LevelViewCamera.h"
#include "levels/tap/HelloKitty/HelloKitty.h"

namespace Velmora::Trickset::HelloKitty {
using Types = engine::TypeList<KitButtonType, HelloKittyManager, ButtonHandler, LevelViewCamera>;
}  // namespace Velmora::Trickset::HelloKitty
