// Presses the lift button once per arm picture; the completion comes 1 s after the last press
// (the button clicks on the release).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/ChickenGym/ChickenGymHandler.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ChickenGym(harness::Harness& h) {
    using Velmora::Trickset::ChickenGym::ChickenGymHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<ChickenGymHandler>() : nullptr;
    // With an empty list the loop below would press nothing and lastRelease would stay at -1.
    if (!level || level->armsSprites.empty()) {
        engine::LogError("chicken solution: no handler or arm pictures on the level");
        return false;
    }
    engine::GameObject* button = h.Find("Canvas/LiftButton");
    if (!button) {
        engine::LogError("chicken solution: no lift button on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastRelease = -1;
    for (size_t press = 0; press < level->armsSprites.size(); ++press) {
        if (!h.tap(button)) return false;
        // Overwritten on each pass, so after the loop it holds the frame of the last tap. It is
        // read before the 0.1 s advance, which therefore counts towards the 1 s delay.
        lastRelease = h.frame();
        h.Advance(0.1f);
    }
    // About 0.9 s of the delay is left here, so a limit of 2 s leaves room for a late completion
    // to be timed below.
    if (!watch.Await(2.0f)) return false;
    return harness::CompletedAfter(h, watch, lastRelease, 1.0f, "chicken solution", "the last press");
}

}  // namespace levels::solutions
