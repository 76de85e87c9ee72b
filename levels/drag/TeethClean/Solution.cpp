// Carries the toothbrush to the leaf in the teeth: the contact plays the finish by itself.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool TeethClean(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    return h.drag("Brush", "Face/Leaf", 0.6f);
}

}  // namespace levels::solutions
