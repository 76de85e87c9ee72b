// Folds the paper four times: each time waits for the shown stage to pop in, then taps it; the
// completion comes 1.5 s after the fourth fold.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/DogFold/DogFold.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

namespace {

/// The fold step shown now (active in the hierarchy), or null.
Velmora::Trickset::DogFold::DogPaperClick* ShownStep(engine::GameObject* root) {
    using Velmora::Trickset::DogFold::DogPaperClick;
    // If several steps are active, the first in the order of the returned children is taken.
    for (DogPaperClick* step : root->GetComponentsInChildren<DogPaperClick>())
        if (step->gameObject()->activeInHierarchy()) return step;
    return nullptr;
}

}  // namespace

// Plays through taps rather than calling LevelComplete, so the pop, the click and the count are
// all exercised. A failed wait or check returns false.
bool DogFold(harness::Harness& h) {
    using namespace Velmora::Trickset::DogFold;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<DogFoldManager>() : nullptr;
    if (!manager) {
        engine::LogError("dog-fold solution: no fold counter on the level");
        return false;
    }
    // Made before the first tap, so the watch is in place ahead of the completion.
    harness::CompletionWatch watch(h);
    int lastFold = -1;
    // Counts taps, not folds: a tap that folds nothing uses up a try, and four folds may take
    // eight taps at most.
    for (int tries = 0; manager->DogCount < 4; ++tries) {
        if (tries == 8) {
            engine::LogError("dog-fold solution: {} folds after 8 taps on the ready stages", manager->DogCount);
            return false;
        }
        DogPaperClick* step = ShownStep(root);
        if (!step) {
            engine::LogError("dog-fold solution: no paper stage to fold after {} folds", manager->DogCount);
            return false;
        }
        const engine::Ref<DogPaperClick> ready(step);
        if (!h.tapWhen(step->gameObject(), [ready] { return ready && ready->isclickable; }, 2.0f)) return false;
        // Overwritten on each pass, so after the loop it holds the frame of the last tap, from
        // which the delay is measured.
        lastFold = h.frame();
        h.Step();
    }
    if (!watch.Await(2.5f)) return false;
    // Frames turned into seconds: with a frame of 1/60 s, 90 frames make 1.5 s and the allowed
    // three frames are 0.05 s either way.
    const float seconds = static_cast<float>(watch.frame() - lastFold) * h.config().frameSeconds;
    if (std::abs(seconds - 1.5f) > 3.0f * h.config().frameSeconds) {
        engine::LogError("dog-fold solution: the completion came {:.3f} s after the fourth fold, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
