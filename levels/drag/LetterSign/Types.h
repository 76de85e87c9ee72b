#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/LetterSign/AnimationEvent.h"
#include "levels/drag/LetterSign/LetterSignHandler.h"

namespace Velmora::Trickset::LetterSign {
using Types = engine::TypeList<SFX, AnimationEvent, LetterSignHandler>;
}  // namespace Velmora::Trickset::LetterSign
