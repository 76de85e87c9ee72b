#pragma once
// The level manifest: one line per catalogued level (number, family, name, folder).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace harness {

struct ManifestEntry {
    /// Catalog number.
    int number = 0;
    /// The family ("slotdrag"), which gives the family's solver where a level has none of its own.
    std::string family;
    /// The level's name: the key of its solution and tests (its namespace below Velmora.Trickset
    /// unless two levels share one).
    std::string name;
    /// Its code folder, relative to the source tree.
    std::string folder;
};

/// Reads a manifest: blank lines and lines from '#' on are skipped; every other line holds the
/// four fields separated by spaces. Nothing (with `error` naming the file and line) when a line is
/// malformed or a number repeats.
std::optional<std::vector<ManifestEntry>> ReadManifest(const std::filesystem::path& file, std::string& error);

/// The project's own manifest (levels/manifest.txt of this source tree).
std::filesystem::path ProjectManifest();

/// The entry of the project's manifest with that level name; nothing (and one logged error) when
/// it has no such level or is unreadable. The manifest is read once per process.
std::optional<ManifestEntry> ProjectLevel(const std::string& name);
/// The same by catalog number.
std::optional<ManifestEntry> ProjectLevel(int number);

/// The names of the project's manifest levels of that family, in manifest order (none, and one
/// logged error, when the manifest is unreadable).
std::vector<std::string> ProjectFamily(const std::string& family);

}  // namespace harness
