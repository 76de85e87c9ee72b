#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/throw/KnifeThrow/Process.h"

namespace Velmora::Trickset::KnifeThrow {
using Types = engine::TypeList<Process, Knife, KnifeHit, Block>;
}  // namespace Velmora::Trickset::KnifeThrow
