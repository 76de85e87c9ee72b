#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/GraduatedKid/ArrowCollision.h"
#include "levels/tap/GraduatedKid/HatApplyHandler.h"
#include "levels/tap/GraduatedKid/ShakeBehaviour.h"

namespace Velmora::Trickset::GraduatedKid {
using Types = engine::TypeList<arrowPos, SFX, HatApplyHandler, ArrowCollision, ShakeBehaviour>;
}  // namespace Velmora::Trickset::GraduatedKid
