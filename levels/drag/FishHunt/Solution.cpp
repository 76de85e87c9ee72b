// Hooks the six right fish one after another, each once the hook is home and input is back.
#include <string>

#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FishHunt(harness::Harness& h) {
    for (const char* fish : {"fish 1", "fish 2", "fish 3", "fish 4", "fish 5", "fish 6"}) {
        if (!h.WaitForLevelReady()) return false;
        if (!h.drag("Hook", fish, 0.5f)) return false;
        if (!h.WaitUntilIdle(4.0f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
