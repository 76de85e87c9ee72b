#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The manager has no namespace, so its data name is its plain name.
#include "engine/data/TypeList.h"
#include "levels/rotate/CircleRotate/CircleRotateManager.h"
#include "levels/rotate/CircleRotate/CircleSwipeRotator2D.h"

namespace Velmora::Trickset::CircleRotate {
TRICKSET_ENUM(SFX, circleRotate, Stonesliding)
using Types = engine::TypeList<SFX, CircleSwipeRotator2D, ::CircleRotateManager>;
}  // namespace Velmora::Trickset::CircleRotate
