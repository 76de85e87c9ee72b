#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The level's class has no namespace, so its data name is its plain name.
#include "engine/data/TypeList.h"
#include "levels/tap/CrocHoles/CrocHolesHandler.h"

namespace Velmora::Trickset::CrocHoles {
using Types = engine::TypeList<::CrocHolesHandler>;
}  // namespace Velmora::Trickset::CrocHoles
