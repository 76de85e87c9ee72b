#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/SandPress/SpriteFadeController.h"

namespace Velmora::Trickset::SandPress {
using Types = engine::TypeList<SFX, SpriteFadeController>;
}  // namespace Velmora::Trickset::SandPress
