#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/rub/GlassMusic/ArmController.h"
#include "levels/rub/GlassMusic/GlassMusicManager.h"

namespace Velmora::Trickset::GlassMusic {
using Types = engine::TypeList<SFX, GlassMusicManager, ArmController>;
}  // namespace Velmora::Trickset::GlassMusic
