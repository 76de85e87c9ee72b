#pragma once
// The scaffold of a new level: `newlevel [--root DIR] <family> <Level>` writes, for the next
// catalog number N, the level's folder (its type list, record and manager on the family's kit with
// the family's plainest options row), its level object Prefabs/LevelN.json in canonical form, its
// hint and grid pictures, its clip recipe file, its catalog entry and its manifest line. It refuses,
// writing nothing, when the name or a file it would write is taken.
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace newlevel {

/// One file of a scaffold: its path relative to the source tree and its whole text.
struct File {
    std::filesystem::path path;
    std::string text;
};

/// The scaffolds newlevel has, by the names the family table's scaffold column uses ("slotdrag").
std::vector<std::string> Scaffolds();

/// Writes level `level` of `family` into the source tree at `root` with the scaffold its row of
/// levels/families.txt names (that table, levels/manifest.txt and assets/Data/LevelCatalog.json
/// must exist there). Lists each file written on `out`; on a refusal
/// writes one line saying why on `err`, changes nothing and returns 1. Returns 0 when written.
int Run(const std::filesystem::path& root, const std::string& family, const std::string& level, std::ostream& out,
        std::ostream& err);

/// The command line: [--root DIR] <family> <Level>; the root defaults to this source tree.
int Main(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace newlevel
