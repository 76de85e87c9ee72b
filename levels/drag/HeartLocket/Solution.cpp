// Opens the locket, lays the photo in it and closes it again.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool HeartLocket(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    if (!h.tap("Locket/Closed") || !h.WaitUntilIdle()) return false;
    if (!h.drag("Photo", "Locket/Open/Target", 0.6f) || !h.WaitUntilIdle()) return false;
    return h.tap("Locket/Open");
}

}  // namespace levels::solutions
