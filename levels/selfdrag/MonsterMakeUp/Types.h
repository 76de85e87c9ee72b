#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/MonsterMakeUp/MonsterMakeUpManager.h"

namespace Velmora::Trickset::MonsterMakeUp {
using Types = engine::TypeList<SFX, MonsterMakeUpItem, MakeUpItem, MonsterMakeUpManager>;
}  // namespace Velmora::Trickset::MonsterMakeUp
