#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/BalloonPopping/BallonCollision.h"
#include "levels/drag/BalloonPopping/BalloonDragManager.h"
#include "levels/drag/BalloonPopping/SoundFx.h"

namespace Velmora::Trickset::BalloonPopping {
using Types = engine::TypeList<SoundFx, BalloonDragManager, BallonCollision>;
}  // namespace Velmora::Trickset::BalloonPopping
