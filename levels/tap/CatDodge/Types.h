#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/CatDodge/CatDodgeLevelController.h"

namespace Velmora::Trickset::CatDodge {
using Types = engine::TypeList<SFX, CatDodgeLevelController>;
}  // namespace Velmora::Trickset::CatDodge
