/*
 * Reads a whitespace-separated text table into rows and finds rows by family. Reading stops at the
 * first bad line with an error, so the caller gets the whole table or none of it.
 */
#include "tools/harness/FamilyTable.h"

#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace harness {

std::optional<std::vector<FamilyRow>> ReadFamilyTable(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = fmt::format("cannot read the family table '{}'", file.string());
        return std::nullopt;
    }
    std::vector<FamilyRow> rows;
    std::set<std::string> families;
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        // Cut before the blank test, so a line holding only a comment is skipped yet still
        // counted.
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::istringstream fields(line);
        FamilyRow r;
        std::string rest;
        // Exactly seven words pass: a missing one fails the first read, an eighth the second.
        if (!(fields >> r.family >> r.kit >> r.solver >> r.test >> r.scaffold >> r.thumbRule >> r.model) ||
            (fields >> rest)) {
            error = fmt::format("{}:{}: want 'family kit solver test scaffold thumb model'", file.string(), lineNumber);
            return std::nullopt;
        }
        // Splitting on whitespace cannot yield an empty column, so "-" stands for one.
        for (std::string* field : {&r.kit, &r.test, &r.scaffold, &r.thumbRule})
            if (*field == "-") field->clear();
        // An empty solver therefore means "own"; a "-" there is refused below.
        if (r.solver == "own") r.solver.clear();
        if (r.family == "-" || r.solver == "-" || r.model == "-") {
            error = fmt::format("{}:{}: a family needs its name, a solver (or 'own') and a model level",
                                file.string(), lineNumber);
            return std::nullopt;
        }
        // Unique names make FindFamily's first match the only one.
        if (!families.insert(r.family).second) {
            error = fmt::format("{}:{}: the family '{}' is listed twice", file.string(), lineNumber, r.family);
            return std::nullopt;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

std::filesystem::path FamilyTableBeside(const std::filesystem::path& manifest) {
    return manifest.parent_path() / "families.txt";
}

// The pointer refers into `table` and lasts only while that vector is alive and unchanged; an
// unknown family gives null.
const FamilyRow* FindFamily(const std::vector<FamilyRow>& table, const std::string& family) {
    for (const FamilyRow& r : table)
        if (r.family == family) return &r;
    return nullptr;
}

}  // namespace harness
