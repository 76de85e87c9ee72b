#pragma once
// The level manifest: one line per catalogued level (number, family, name, folder).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

struct ManifestEntry {
    /// Catalog number.
    int number = 0;
    /// The family ("drag"), which gives the family's solver where a level has none of its own.
    std::string family;
    /// The level's name: its namespace below Velmora.Trickset and the key of its solution.
    std::string name;
    /// Its code folder, relative to the source tree.
    std::string folder;
};

/// Reads a manifest: blank lines and lines from '#' on are skipped; every other line holds the
/// four fields separated by spaces. Nothing (with `error` naming the file and line) when a line is
/// malformed or a number repeats.
std::optional<std::vector<ManifestEntry>> ReadManifest(const std::filesystem::path& file, std::string& error);

}  // namespace levelcheck
