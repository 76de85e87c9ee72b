// NeedlesArrange: each coloured needle goes to the ghost of its colour on the cushion.
#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    h.Advance(0.5f);  // the scene's opening overlay takes the pointer for its first frames
    for (const char* colour : {"Red", "Yellow", "Blue", "Green"}) {
        if (!h.drag(std::string(colour) + "Needle", std::string(colour) + "Place", 0.3f)) return false;
        h.Advance(0.8f);  // the hop ends (0.75 s) before the next pick keeps its place
    }
    return true;
}

const bool registered = levels::Add({"NeedlesArrange", Solve});

}  // namespace
