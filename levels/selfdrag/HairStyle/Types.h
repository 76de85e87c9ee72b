#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/HairStyle/HairStyleManager.h"
#include "levels/selfdrag/templates/selfdrag/LevelViewCamera.h"

namespace Velmora::Trickset::HairStyle {
using Types = engine::TypeList<SFX, HairStyleCharacter, StreamMechine, HairStyleManager, LevelViewCamera>;
}  // namespace Velmora::Trickset::HairStyle
