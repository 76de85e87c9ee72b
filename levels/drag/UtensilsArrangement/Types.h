#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/UtensilsArrangement/Utensil.h"

namespace Velmora::Trickset::UtensilsArrangement {
using Types = engine::TypeList<SFX, Utensil, UtensilsArrangementManager, UtensilDragManager>;
}  // namespace Velmora::Trickset::UtensilsArrangement
