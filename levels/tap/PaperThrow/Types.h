#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/PaperThrow/PaperInfo.h"
#include "levels/tap/PaperThrow/PaperThrowManager.h"
#include "levels/tap/PaperThrow/paperCollision.h"

namespace Velmora::Trickset::PaperThrow {
using Types = engine::TypeList<SFX, PaperInfo, paperCollision, PaperThrowManager>;
}  // namespace Velmora::Trickset::PaperThrow
