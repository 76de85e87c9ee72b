// NeedlesArrange: each coloured needle goes to the ghost of its colour on the cushion.
#include "tests/harness/Harness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* colour : {"Red", "Yellow", "Blue", "Green"}) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(std::string(colour) + "Needle", std::string(colour) + "Place", 0.3f)) return false;
    }
    return true;
}

const bool registered = levels::Add({"NeedlesArrange", Solve});

}  // namespace
