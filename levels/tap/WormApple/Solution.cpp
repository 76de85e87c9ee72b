// Taps the worm each time its step ends, before it can slide back, until it reaches the apple;
// the completion comes 0.8 s after the last step.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/WormApple/WormMovement.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// One path point takes one tap and n points take n - 1, so the loop's bound of n leaves a spare.
// On a five-point path the fifth round waits out the fourth step, whose completion callback clears
// _isMoving and sets _isGameOver together, so that extra tap finds a worm that no longer reacts.
bool WormApple(harness::Harness& h) {
    using Velmora::Trickset::WormApple::WormMovement;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* worm = root ? root->GetComponentInChildren<WormMovement>() : nullptr;
    if (!worm || worm->pathPoints.empty()) {
        engine::LogError("worm apple solution: no worm on a path");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int steps = static_cast<int>(worm->pathPoints.size());
    for (int i = 0; i < steps && !worm->_isGameOver; ++i)
        if (!h.tapWhen(worm->gameObject(), [worm] { return !worm->_isMoving; }, 2.0f)) return false;
    if (!worm->_isGameOver) {
        engine::LogError("worm apple solution: the worm did not reach the apple");
        return false;
    }
    const int finished = h.frame();
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - finished) * h.config().frameSeconds;
    // The margin absorbs whole-frame rounding and frames spent on the spare tap before finished
    // was read. At 1/60 s a frame it is about 0.058 s, so roughly 0.742 to 0.858 s passes.
    if (std::abs(seconds - 0.8f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("worm apple solution: the completion came {:.3f} s after the last step, not 0.8 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
