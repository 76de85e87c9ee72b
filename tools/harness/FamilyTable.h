#pragma once
// The family table (levels/families.txt): one line per level family, naming its kit, its solver,
// its family test, its scaffold, its thumb-size rule and its model level.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace harness {

struct FamilyRow {
    /// The manifest's family name ("slotdrag").
    std::string family;
    /// The kit's folder relative to the source tree; empty when the levels carry their own code.
    std::string kit;
    /// <Solver> of levels::families::<Solver>; empty when each level brings its own solution.
    std::string solver;
    /// The family's table test, relative to the source tree; empty for none.
    std::string test;
    /// What newlevel writes for the family; empty for none yet.
    std::string scaffold;
    /// The lint's thumb-size rule; empty for none yet.
    std::string thumbRule;
    /// The level a new one of the family copies from (a manifest name).
    std::string model;
};

/// Reads a family table: blank lines and lines from '#' on are skipped; every other line holds the
/// seven fields separated by spaces, "-" for an empty one ("own" for the solver of a family whose
/// levels bring their own). Nothing (with `error` naming the file and line) when a line is
/// malformed or a family repeats.
std::optional<std::vector<FamilyRow>> ReadFamilyTable(const std::filesystem::path& file, std::string& error);

/// The table beside a manifest (families.txt in the manifest's folder).
std::filesystem::path FamilyTableBeside(const std::filesystem::path& manifest);

/// The row of `family`, or null.
const FamilyRow* FindFamily(const std::vector<FamilyRow>& table, const std::string& family);

}  // namespace harness
