#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/TrashRemover/TrashRemoverManager.h"

namespace Velmora::Trickset::TrashRemover {
using Types = engine::TypeList<SFX, Trash, TrashRemoverManager>;
}  // namespace Velmora::Trickset::TrashRemover
