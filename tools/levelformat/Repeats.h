#pragma once
// Pieces written out again and again: objects of one level object file that are the same piece
// (the same components and children) but for their name, their pose and a few field values of
// their own components. Each such group reads better as one prefab and a line per copy ("prefab" with
// "fields"; docs/CONTENT.md, "Prefab copies"); the formatter offers it.
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace levelformat {

/// One piece written out `paths.size()` times.
struct Repeat {
    /// The objects, "Parent/Child" below the file's root, in file order.
    std::vector<std::string> paths;
    /// How many field values of their own components differ from the first's, over all copies:
    /// what the copies' "fields" would carry.
    int differingFields = 0;
};

/// The groups of at least `least` objects of `level` (a prefab file's root object) that are one
/// piece, largest first. Prefab copies are not looked into; an object of one component and no
/// children is no piece, nor a group whose copies differ in more than three values each on
/// average, nor the parts of a piece offered whole.
std::vector<Repeat> FindRepeats(const engine::Json& level, int least = 3);

}  // namespace levelformat
