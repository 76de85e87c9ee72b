// Reaches the hand up to each garment on the line; it grabs on touch, carries it off and comes
// back for the next. The wait for the pick-up clip is a bare interval, which the idle wait does
// not see, so each round waits for the garment to be gone first.
#include "engine/core/GameObject.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PantSteal(harness::Harness& h) {
    for (const char* garment : {"Line/Pants", "Line/Sock", "Line/Shirt"}) {
        if (!h.WaitForLevelReady()) return false;
        const engine::Ref<engine::GameObject> taken = h.Find(garment);  // it moves into the hand
        if (!h.drag("ThiefHand", garment, 0.6f)) return false;
        const auto gone = [&taken] { return !taken || !taken->activeInHierarchy(); };
        if (!h.AdvanceUntil(gone, 5.0f) || !h.WaitUntilIdle(5.0f)) return false;
    }
    return true;
}

}  // namespace levels::solutions
