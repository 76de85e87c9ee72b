#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/tap/ArrangingFace/ArrangingSkinHandler.h"
#include "levels/tap/ArrangingFace/FaceManager.h"
#include "levels/tap/ArrangingFace/MatchSkin.h"

namespace Velmora::Trickset::ArrangingFace {
using Types = engine::TypeList<SkinType, SFX, MatchSkin, ArrangingSkinHandler, FaceManager>;
}  // namespace Velmora::Trickset::ArrangingFace
