#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/ShrimpCleaning/Shell.h"
#include "levels/tap/ShrimpCleaning/Shrimp.h"
#include "levels/tap/ShrimpCleaning/ShrimpCleaningManager.h"

namespace Velmora::Trickset::ShrimpCleaning {
using Types = engine::TypeList<ShellType, Shell, Shrimp, ShrimpCleaningManager>;
}  // namespace Velmora::Trickset::ShrimpCleaning
