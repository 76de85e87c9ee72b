// Every shoe onto its own foot, one landing at a time.
#include <string>

#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SpiderShoes(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        // A landing that ends while the next piece is held clears that piece's place: wait it out.
        if (!h.WaitUntilIdle()) return false;
        if (!h.drag("Shoe" + n, "Foot" + n, 0.4f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
