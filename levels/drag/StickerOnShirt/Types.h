#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/StickerOnShirt/StickerOnShirtManager.h"

namespace Velmora::Trickset::StickerOnShirt {
using Types = engine::TypeList<SFX, GameStage, Tool, Iron, Sticker, StickerOnShirtManager, StickerOnShirtDragManager>;
}  // namespace Velmora::Trickset::StickerOnShirt
