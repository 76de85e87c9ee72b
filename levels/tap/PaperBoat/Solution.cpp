// Taps the boat five times, each once the fold before it has turned; the completion comes 0.7 s
// after the fifth tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/PaperBoat/PaperBoatController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PaperBoat(harness::Harness& h) {
    using Velmora::Trickset::PaperBoat::PaperBoatController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* boat = root ? root->GetComponentInChildren<PaperBoatController>() : nullptr;
    if (!boat) {
        engine::LogError("boat solution: no boat on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    for (int tap = 0; tap < 10 && !boat->isGameComplete; ++tap) {
        // The boat bobs: it never settles, so wait for the fold alone.
        if (!h.tapWhen(boat->gameObject(), [boat] { return !boat->isAnimating; }, 2.0f)) return false;
        lastTap = h.frame() - 1;
    }
    if (!boat->isGameComplete || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - 0.7f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("boat solution: the completion came {:.3f} s after the last tap, not 0.7 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
