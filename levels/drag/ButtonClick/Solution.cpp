// Carries the finger down onto the button; the press fires before the release.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ButtonClick(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    return h.drag("Finger", "Button", 0.6f);
}

}  // namespace levels::solutions
