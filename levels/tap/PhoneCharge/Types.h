#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
// The plug, its snap and the completion are the shared interaction components and counter.
#include "engine/data/TypeList.h"
#include "levels/tap/PhoneCharge/LineRenderHandler.h"

namespace Velmora::Trickset::PhoneCharge {
using Types = engine::TypeList<LineRenderHandler>;
}  // namespace Velmora::Trickset::PhoneCharge
