#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/FlaskBlast/FlaskBlastManager.h"
#include "levels/drag/FlaskBlast/TubeCollision.h"

namespace Velmora::Trickset::FlaskBlast {
using Types = engine::TypeList<SFX, FlaskBlastManager, TubeCollision>;
}  // namespace Velmora::Trickset::FlaskBlast
