// LunchBoxSort: each piece of food goes onto its dark outline in the lunch box.
#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    h.Advance(0.5f);  // the scene's opening overlay takes the pointer for its first frames
    for (const char* piece : {"Donut", "Apple", "Sandwich", "Spoon"}) {
        if (!h.drag(piece, std::string(piece) + "Outline", 0.3f)) return false;
        h.Advance(0.55f);  // the landing (0.5 s) ends before the next pick keeps its outline
    }
    return true;
}

const bool registered = levels::Add({"LunchBoxSort", Solve});

}  // namespace
