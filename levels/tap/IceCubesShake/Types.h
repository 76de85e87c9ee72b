#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/IceCubesShake/IceCubeInfo.h"
#include "levels/tap/IceCubesShake/IcecubesHandler.h"

namespace Velmora::Trickset::IceCubesShake {
using Types = engine::TypeList<SFX, IceCubeInfo, IcecubesHandler>;
}  // namespace Velmora::Trickset::IceCubesShake
