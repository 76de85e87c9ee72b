#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/KeyChain/KeyChain.h"

namespace Velmora::Trickset::KeyChain {
using Types = engine::TypeList<SFX, KeyChainType, KeyChain, KeyChainManager, KeyChainDragManager>;
}  // namespace Velmora::Trickset::KeyChain
