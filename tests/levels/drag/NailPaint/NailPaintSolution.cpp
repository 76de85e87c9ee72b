// Every nail onto its own fingertip, one landing at a time.
#include <string>

#include "tests/harness/Harness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag("Nail" + n, "Place" + n, 0.4f)) return false;
    }
    return true;
}

const bool registered = levels::Add({"NailPaint", Solve});

}  // namespace
