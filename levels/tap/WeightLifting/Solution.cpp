// Taps the lifter up to the top picture, waits for the lift to count and the bar to come back
// down, and again, until the counter runs out; the tenth count completes the level at once.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/WeightLifting/Character.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool WeightLifting(harness::Harness& h) {
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* lifter = root ? root->GetComponentInChildren<Character>() : nullptr;
    auto* counter = root ? root->GetComponent<WeightLiftingManager>() : nullptr;
    if (!lifter || !counter) {
        engine::LogError("weightlifting solution: no lifter or counter on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int top = static_cast<int>(lifter->deadLiftingSprites.size()) - 1;
    for (int lift = 0; lift < 20 && counter->totalDeadLift > 0; ++lift) {
        for (int tap = 0; tap < 3 * top && lifter->currentSpriteIndex < top; ++tap) {
            if (!h.tap(lifter->gameObject())) return false;
            h.Step(2);
        }
        if (!h.AdvanceUntil([&] { return counter->totalDeadLift == 0 || !lifter->isComplete; }, 3.0f)) {
            engine::LogError("weightlifting solution: the bar did not come back down after lift {}", lift + 1);
            return false;
        }
    }
    return counter->totalDeadLift == 0 && watch.Await(0.5f);
}

}  // namespace levels::solutions
