// Carries the jar onto the cone and lets go: the pour and its finish complete the level.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SprinkleJar(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    return h.drag("SprinkleJar", "Cone", 0.6f);
}

}  // namespace levels::solutions
