#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/BulbSort/BulbMovementHandler.h"
#include "levels/drag/BulbSort/LineRendererHandler.h"

namespace Velmora::Trickset::BulbSort {
using Types = engine::TypeList<SFX, CollisionState, BulbMover, BulbCollision, LineRendererHandler, BulbMovementHandler>;
}  // namespace Velmora::Trickset::BulbSort
