// LunchBoxSort: each piece of food goes onto its dark outline in the lunch box.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool LunchBoxSort(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* piece : {"Donut", "Apple", "Sandwich", "Spoon"}) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(piece, std::string(piece) + "Outline", 0.3f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
