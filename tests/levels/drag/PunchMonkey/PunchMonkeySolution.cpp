// Both boxing gloves onto the monkey's hands.
#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    h.Advance(0.4f);  // the scene's fade-in covers the level for 0.25 s
    for (const char* side : {"Left", "Right"}) {
        if (!h.drag(std::string(side) + "Glove", std::string(side) + "Hand", 0.4f)) return false;
        // A landing that ends while the next glove is held clears that glove's place: wait it out.
        h.Advance(0.55f);
    }
    return true;
}

const bool registered = levels::Add({"PunchMonkey", Solve});

}  // namespace
