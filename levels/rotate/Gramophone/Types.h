#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rotate/Gramophone/CircleSwipeRotator2D.h"
#include "levels/rotate/Gramophone/GramophoneHandler.h"

namespace Velmora::Trickset::Gramophone {
TRICKSET_ENUM(SFX, GramophoneCrank, GramophoneTune)
using Types = engine::TypeList<SFX, CircleSwipeRotator2D, GramophoneHandler>;
}  // namespace Velmora::Trickset::Gramophone
