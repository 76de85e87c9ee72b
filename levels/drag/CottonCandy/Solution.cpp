// Dips each of the three candies: the stick is pulled down into the glass and let go, then the
// next candy is waited for.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CottonCandy(harness::Harness& h) {
    for (int dip = 0; dip < 3; ++dip) {
        if (!h.WaitForLevelReady()) return false;
        if (!h.drag("Stick", "Glass", 0.6f)) return false;
        if (!h.WaitUntilIdle(4.0f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
