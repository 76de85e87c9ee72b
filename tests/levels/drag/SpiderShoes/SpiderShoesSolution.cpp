// Every shoe onto its own foot, one landing at a time.
#include <string>

#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    h.Advance(0.4f);  // the scene's fade-in covers the level for 0.25 s
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        if (!h.drag("Shoe" + n, "Foot" + n, 0.4f)) return false;
        // A landing that ends while the next shoe is held clears that shoe's foot: wait it out.
        h.Advance(0.55f);
    }
    return true;
}

const bool registered = levels::Add({"SpiderShoes", Solve});

}  // namespace
