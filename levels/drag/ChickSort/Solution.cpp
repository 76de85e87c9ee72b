// Carries the lost duckling to its place in the family and lets go there.
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ChickSort(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    return h.drag("Duckling", "Family/Spot1", 0.8f);
}

}  // namespace levels::solutions
