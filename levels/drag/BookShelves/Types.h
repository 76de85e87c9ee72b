#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/drag/BookShelves/BookShelfHandler.h"

namespace Velmora::Trickset::BookShelves {
using Types = engine::TypeList<SFX, directionType, BookShelfHandler, BookInfo, BookMovement>;
}  // namespace Velmora::Trickset::BookShelves
