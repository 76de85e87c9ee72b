#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/PaperBoat/PaperBoatController.h"

namespace Velmora::Trickset::PaperBoat {
using Types = engine::TypeList<PaperBoatController>;
}  // namespace Velmora::Trickset::PaperBoat
