/*
 * Parses the level manifest into entries and answers lookups by family, name or number.
 * ReadManifest stops at the first bad line and hands back its message instead of a partial list.
 * The project lookups share one list, read on first use and scanned from the front, so families
 * come out in the file's order.
 */
#include "tools/harness/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace harness {

std::optional<std::vector<ManifestEntry>> ReadManifest(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("cannot read the level manifest '{}'", file.string());
        return std::nullopt;
    }
    std::vector<ManifestEntry> entries;
    std::set<int> numbers;
    std::set<std::string> names;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Cutting at '#' also allows a note after the four fields, while a line that is all note
        // becomes blank and is skipped below.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        ManifestEntry e;
        std::string rest;
        if (!(fields >> e.number)) {
            // No number could be read: a blank line is passed over, with '\r' counted as blank so
            // that CRLF files work, and other text is an error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = fmt::format("{}:{}: a line starts with its catalog number", file.string(), lineNumber);
            return std::nullopt;
        }
        // Reading a fifth word has to fail, so a line with anything after the folder is refused,
        // as are the numbers 0 and below.
        if (!(fields >> e.family >> e.name >> e.folder) || (fields >> rest) || e.number < 1) {
            error = fmt::format("{}:{}: want 'number family name folder'", file.string(), lineNumber);
            return std::nullopt;
        }
        if (!numbers.insert(e.number).second) {
            error = fmt::format("{}:{}: level {} is listed twice", file.string(), lineNumber, e.number);
            return std::nullopt;
        }
        // The name keys the level's solution and tests, so it names one level only.
        if (!names.insert(e.name).second) {
            error = fmt::format("{}:{}: the name '{}' is listed twice", file.string(), lineNumber, e.name);
            return std::nullopt;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

std::filesystem::path ProjectManifest() { return std::filesystem::path(TRICKSET_SOURCE_DIR) / "levels" / "manifest.txt"; }

namespace {
// The project's manifest does not change while a test or tool runs: read it once.
const std::vector<ManifestEntry>& ProjectEntries() {
    // A failed read is kept too: it is logged once and leaves an empty list for the rest of the
    // process, so later lookups find nothing.
    static const std::vector<ManifestEntry> entries = [] {
        std::string error;
        auto read = ReadManifest(ProjectManifest(), error);
        if (!read) engine::LogError("harness: {}", error);
        return read ? std::move(*read) : std::vector<ManifestEntry>{};
    }();
    return entries;
}
}  // namespace

// An unknown family gives an empty list and logs nothing, unlike the single-level lookups.
std::vector<std::string> ProjectFamily(const std::string& family) {
    std::vector<std::string> names;
    for (const ManifestEntry& e : ProjectEntries())
        if (e.family == family) names.push_back(e.name);
    return names;
}

std::optional<ManifestEntry> ProjectLevel(const std::string& name) {
    for (const ManifestEntry& e : ProjectEntries())
        if (e.name == name) return e;
    engine::LogError("harness: no level '{}' in the manifest '{}'", name, ProjectManifest().string());
    return std::nullopt;
}

std::optional<ManifestEntry> ProjectLevel(int number) {
    for (const ManifestEntry& e : ProjectEntries())
        if (e.number == number) return e;
    engine::LogError("harness: no level {} in the manifest '{}'", number, ProjectManifest().string());
    return std::nullopt;
}

}  // namespace harness
