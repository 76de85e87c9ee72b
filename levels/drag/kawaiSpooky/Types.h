#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/kawaiSpooky/ItemMover.h"
#include "levels/drag/kawaiSpooky/KawaiSpookyManager.h"

namespace Velmora::Trickset::kawaiSpooky {
using Types = engine::TypeList<SFX, itemType, KawaiSpookyManager, ItemMover>;
}  // namespace Velmora::Trickset::kawaiSpooky
