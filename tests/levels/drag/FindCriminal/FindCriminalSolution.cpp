// Dress the suspect like the poster: hat, glasses and scarf onto their places.
#include "tests/harness/GameplayHarness.h"
#include "tests/levels/LevelSolutions.h"

namespace {

bool Solve(harness::Harness& h) {
    h.Advance(0.4f);  // the scene's fade-in covers the level for 0.25 s
    for (const char* item : {"Hat", "Glasses", "Scarf"}) {
        if (!h.drag(item, std::string(item) + "Place", 0.4f)) return false;
        // A landing that ends while the next item is held clears that item's place: wait it out.
        h.Advance(0.55f);
    }
    return true;
}

const bool registered = levels::Add({"FindCriminal", Solve});

}  // namespace
