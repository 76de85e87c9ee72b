// Carries the thread's end into the needle's eye and lets go there.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool NeedleThread(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    return h.drag("ThreadEnd", "Needle/Eye", 0.6f);
}

}  // namespace levels::solutions
