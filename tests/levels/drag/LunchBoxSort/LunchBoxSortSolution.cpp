// LunchBoxSort: each piece of food goes onto its dark outline in the lunch box.
#include "tests/harness/Harness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* piece : {"Donut", "Apple", "Sandwich", "Spoon"}) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(piece, std::string(piece) + "Outline", 0.3f)) return false;
    }
    return true;
}

const bool registered = levels::Add({"LunchBoxSort", Solve});

}  // namespace
