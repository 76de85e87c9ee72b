#pragma once
// What this level's scene data can name; the build registers the list (see levels/CMakeLists.txt).
#include "engine/data/TypeList.h"
#include "levels/selfdrag/PhotoAlbum/PhotoAlbumManager.h"
#include "levels/selfdrag/templates/selfdrag/LevelViewCamera.h"

namespace Velmora::Trickset::PhotoAlbum {
using Types = engine::TypeList<SFX, PhotoAlbumType, OldCharacter, CharacterPhoto, PhotoAlbumManager, LevelViewCamera>;
}  // namespace Velmora::Trickset::PhotoAlbum
