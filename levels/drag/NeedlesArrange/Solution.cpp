// NeedlesArrange: each coloured needle goes to the ghost of its colour on the cushion.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool NeedlesArrange(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* colour : {"Red", "Yellow", "Blue", "Green"}) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(std::string(colour) + "Needle", std::string(colour) + "Place", 0.3f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
