// One tap on the match: its swing puts the fire out 0.8 s later and the completion follows 0.7 s
// after that.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/MatchStick/MatchStickController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Succeeds only if the level completes, the fire is out by then and the delay fits the
// controller's timing of 0.8 s swing plus 0.7 s wait.
bool MatchStick(harness::Harness& h) {
    using Velmora::Trickset::MatchStick::MatchStickController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* match = root ? root->GetComponentInChildren<MatchStickController>() : nullptr;
    if (!match) {
        engine::LogError("match solution: no match on the level");
        return false;
    }
    // Set up before the tap, so that it is in place for the whole wait.
    harness::CompletionWatch watch(h);
    if (!h.tap(match->gameObject())) return false;
    const int tapped = h.frame() - 1;
    if (!watch.Await(3.0f)) return false;
    if (match->isFireOn) {
        engine::LogError("match solution: the level completed with the fire still on");
        return false;
    }
    const float seconds = static_cast<float>(watch.frame() - tapped) * h.config().frameSeconds;
    // The tolerance is in frames, so it scales with the frame length: at 1/60 s a frame, 1.5 s is
    // 90 frames and 87 to 93 pass.
    if (std::abs(seconds - 1.5f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("match solution: the completion came {:.3f} s after the tap, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
