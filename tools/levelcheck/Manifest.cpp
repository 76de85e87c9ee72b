/*
 * Turns the manifest text into entries in file order, one line at a time, and gives up at the
 * first bad line, so a caller gets the whole list or none of it.
 */
#include "tools/levelcheck/Manifest.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace levelcheck {

std::optional<std::vector<ManifestEntry>> ReadManifest(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("cannot read the level manifest '{}'", file.string());
        return std::nullopt;
    }
    std::vector<ManifestEntry> entries;
    std::set<int> numbers;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank lines are skipped, so messages give the file's real line number.
        ++lineNumber;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        ManifestEntry e;
        std::string rest;
        if (!(fields >> e.number)) {
            // A blank or comment-only line also fails the number read; a word or an int overflow
            // falls through to the error.
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            error = fmt::format("{}:{}: a line starts with its catalog number", file.string(), lineNumber);
            return std::nullopt;
        }
        // A fifth word is refused, so a folder cannot contain spaces.
        if (!(fields >> e.family >> e.name >> e.folder) || (fields >> rest) || e.number < 1) {
            error = fmt::format("{}:{}: want 'number family name folder'", file.string(), lineNumber);
            return std::nullopt;
        }
        if (!numbers.insert(e.number).second) {
            error = fmt::format("{}:{}: level {} is listed twice", file.string(), lineNumber, e.number);
            return std::nullopt;
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace levelcheck
