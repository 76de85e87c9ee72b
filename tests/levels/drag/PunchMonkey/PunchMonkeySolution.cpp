// Both boxing gloves onto the monkey's hands.
#include "tests/harness/Harness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* side : {"Left", "Right"}) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(std::string(side) + "Glove", std::string(side) + "Hand", 0.4f)) return false;
    }
    return true;
}

const bool registered = levels::Add({"PunchMonkey", Solve});

}  // namespace
