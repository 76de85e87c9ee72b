#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/NeedleThread/ThreadCollision.h"
#include "levels/drag/NeedleThread/ThreadManager.h"

namespace Velmora::Trickset::NeedleThread {
using Types = engine::TypeList<SFX, ThreadManager, ThreadCollision>;
}  // namespace Velmora::Trickset::NeedleThread
