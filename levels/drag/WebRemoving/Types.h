#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/WebRemoving/Web.h"

namespace Velmora::Trickset::WebRemoving {
using Types = engine::TypeList<SFX, WebRemovingManager, Web>;
}  // namespace Velmora::Trickset::WebRemoving
