// Taps anywhere on the play area until the boy, who must be seen climbing, reaches the top; the
// completion comes 1.5 s after the last tap (the cleaning, then the wait).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/GiraffeTeethBrush/GiraffeTeethLevelController.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool GiraffeTeethBrush(harness::Harness& h) {
    using Velmora::Trickset::GiraffeTeethBrush::GiraffeTeethLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<GiraffeTeethLevelController>() : nullptr;
    if (!level || !level->boyRoot) {
        engine::LogError("giraffe solution: no controller or boy on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    for (int tap = 0; tap < 20 && !level->isCleaning; ++tap) {
        if (!h.press(harness::Target::Anywhere(level->boyRoot->gameObject()))) return false;
        lastPress = h.frame();
        h.release();
        h.Advance(0.25f);
    }
    if (!level->isCleaning || !watch.Await(2.5f)) return false;
    const float expected = level->cleanDuration + level->completeDelay;
    return harness::CompletedAfter(h, watch, lastPress, expected, "giraffe solution", "the last tap");
}

}  // namespace levels::solutions
