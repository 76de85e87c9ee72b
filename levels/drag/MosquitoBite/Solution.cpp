// Catches the hovering mosquito and lets it go on the spot of the arm.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool MosquitoBite(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    return h.drag("Mosquito", "Arm/Spot", 0.5f);
}

}  // namespace levels::solutions
