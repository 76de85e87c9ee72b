#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/HideAndSeek/HeadInfo.h"
#include "levels/drag/HideAndSeek/HideAndSeekHandler.h"

namespace Velmora::Trickset::HideAndSeek {
using Types = engine::TypeList<SFX, headStatus, HideAndSeekHandler, HeadInfo>;
}  // namespace Velmora::Trickset::HideAndSeek
