// One stroke of the pin across the three balloons; the third pop completes the level.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool BalloonPopping(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    for (const char* balloon : {"Balloons/Balloon1", "Balloons/Balloon2", "Balloons/Balloon3"}) {
        if (!h.WaitForLevelReady()) return false;
        if (!h.drag("Pin", balloon, 0.4f)) return false;
        if (!h.WaitUntilIdle(2.0f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
