#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/BearSink/BearCollision.h"
#include "levels/tap/BearSink/BearSinkHandler.h"

namespace Velmora::Trickset::BearSink {
using Types = engine::TypeList<SFX, BearSinkHandler, BearCollision>;
}  // namespace Velmora::Trickset::BearSink
