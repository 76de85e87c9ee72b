#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/VideoCall/VideoCallHandler.h"

namespace Velmora::Trickset::VideoCall {
using Types = engine::TypeList<SFX, VideoCallHandler>;
}  // namespace Velmora::Trickset::VideoCall
