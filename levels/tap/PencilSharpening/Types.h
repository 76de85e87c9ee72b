#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/PencilSharpening/PencilSharpenController.h"

namespace Velmora::Trickset::PencilSharpening {
using Types = engine::TypeList<SFX, PencilSharpenController>;
}  // namespace Velmora::Trickset::PencilSharpening
