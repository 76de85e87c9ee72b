#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/Stickers/StickerInfo.h"
#include "levels/drag/Stickers/StickersHandler.h"

namespace Velmora::Trickset::Stickers {
using Types = engine::TypeList<SFX, stickerStatus, StickersHandler, StickerInfo, StickerState>;
}  // namespace Velmora::Trickset::Stickers
