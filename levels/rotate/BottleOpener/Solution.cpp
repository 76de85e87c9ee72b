// Swipes right across the cap, one step a swipe, until it pops off the top of the thread; the
// completion follows 2.5 s after the pop.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rotate/BottleOpener/BottleOpeningManager.h"
#include "levels/rotate/BottleOpener/Cap.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool BottleOpener(harness::Harness& h) {
    using Velmora::Trickset::BottleOpener::BottleOpeningManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<BottleOpeningManager>() : nullptr;
    if (!manager || !manager->cap) {
        engine::LogError("bottle solution: no cap on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // Each step is moveStep up the thread; a few spare swipes cover a step cut short.
    const int most = static_cast<int>((manager->cap->maxY - manager->cap->minY) / manager->cap->moveStep) + 4;
    for (int i = 0; i < most && !manager->cap->hasPopped; ++i) {
        // The press may go anywhere; it goes where the cap is seen, and travels right across it.
        if (!h.swipe(harness::Target::Anywhere(manager->cap->gameObject()), engine::Vector2(1.0f, 0.0f), 1.4f, 0.15f))
            return false;
        h.Advance(manager->cap->moveDuration);
    }
    if (!manager->cap->hasPopped) {
        engine::LogError("bottle solution: {} swipes to the right did not pop the cap", most);
        return false;
    }
    return watch.Await(4.0f);
}

}  // namespace levels::solutions
