// Both boxing gloves onto the monkey's hands.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PunchMonkey(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* side : {"Left", "Right"}) {
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag(std::string(side) + "Glove", std::string(side) + "Hand", 0.4f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
