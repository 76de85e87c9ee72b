#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/GeometryBox/GeometryBoxManager.h"
#include "levels/selfdrag/templates/selfdrag/LevelViewCamera.h"

namespace Velmora::Trickset::GeometryBox {
using Types = engine::TypeList<SFX, GeometryItemType, GeometryItem, GeometryBoxManager, LevelViewCamera>;
}  // namespace Velmora::Trickset::GeometryBox
