#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Core {

/// The sprites a level object's data names: every string (or list of strings) under a field whose
/// name contains "sprite", in any object of the file. Empty when the file cannot be read or parsed.
std::vector<std::string> LevelSpriteIds(std::string_view levelObjectPath);

/// Starts making the art of catalogued level `levelNumber` ahead of its entry (a few sprites a
/// frame); the art of an earlier request is let go. Nothing for a number the catalog lacks.
void PrefetchLevelArt(int levelNumber);

}  // namespace Velmora::Core
