// Each acorn into its hollow of the squirrel's tree.
#include <string>

#include "tests/harness/Harness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag("Acorn" + n, "Place" + n, 0.4f)) return false;
    }
    return true;
}

const bool registered = levels::Add({"Squirrel", Solve});

}  // namespace
