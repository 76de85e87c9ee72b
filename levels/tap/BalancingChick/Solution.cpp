// Holds the stack until the hold timer reaches its mark, then lets go; the stack settles and the
// completion comes 0.5 s after the mark.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/BalancingChick/BalancingChickLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/ReleaseWindow.h"

namespace levels::solutions {

bool BalancingChick(harness::Harness& h) {
    using Velmora::Trickset::BalancingChick::BalancingChickLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<BalancingChickLevelController>() : nullptr;
    // The controller can run without a stack root, but here it is the object the hold is aimed at.
    if (!level || !level->stackRoot) {
        engine::LogError("balancing chick solution: no stack on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // Both bounds are the mark itself: the controller caps holdTime at holdRequired, so the value
    // lands on it exactly and cannot overshoot.
    const harness::ReleaseWindow mark{harness::ValueOf(level, &BalancingChickLevelController::holdTime),
                                      level->holdRequired, level->holdRequired};
    const harness::Target stack = harness::Target::Anywhere(level->stackRoot->gameObject());
    if (!harness::HoldAndRelease(h, stack, mark, level->holdRequired + 1.0f)) return false;
    // The frame before the current one is taken as the moment the mark was reached.
    const int reached = h.frame() - 1;
    // A hold that did not complete the level fails here at once, without waiting for the
    // completion.
    if (!level->isComplete || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - reached) * h.config().frameSeconds;
    // Allows 3.5 frames either way; at 60 frames per second that is about 0.058 s.
    if (std::abs(seconds - level->completeDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("balancing chick solution: the completion came {:.3f} s after the mark, not {:.1f} s", seconds,
                         level->completeDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
