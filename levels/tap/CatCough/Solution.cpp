// Taps the cat until the fish comes out; the completion comes 1.2 s after the last tap.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/CatCough/CatCoughLevelController.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CatCough(harness::Harness& h) {
    using Velmora::Trickset::CatCough::CatCoughLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CatCoughLevelController>() : nullptr;
    if (!level || !level->catRoot) {
        engine::LogError("cough solution: no controller or cat on the level");
        return false;
    }
    // Made before the first tap, so the completion cannot come before the watch is there to see
    // it.
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    // Twenty is only a ceiling that ends the loop if the level never completes; the default needs
    // five.
    for (int tap = 0; tap < 20 && !level->isComplete; ++tap) {
        if (!h.press(level->catRoot->gameObject())) return false;
        // Noted before the release and the 0.2 s step, since the delay runs from the press; after
        // the last tap about 1.0 s of the default 1.2 s remains.
        lastPress = h.frame();
        h.release();
        h.Advance(0.2f);
    }
    if (!level->isComplete || !watch.Await(2.0f)) return false;
    return harness::CompletedAfter(h, watch, lastPress, level->completeDelay, "cough solution", "the last tap");
}

}  // namespace levels::solutions
