// Taps the bell once it has slid in; the completion comes about 5 s later (a frame, 1.5 s of fast
// ringing, 2.5 s to the meow, 1 s of calm).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/BellRing/BallRingHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool BellRing(harness::Harness& h) {
    using Velmora::Trickset::BellRing::BallRingHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* handler = root ? root->GetComponent<BallRingHandler>() : nullptr;
    if (!handler || !handler->bell) {
        engine::LogError("bell solution: no bell on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    h.Advance(0.8f);  // the bell slides in over 0.75 s; it sways for good, so it never settles
    if (!h.tap(handler->bell.get())) return false;
    const int tapped = h.frame() - 1;
    if (!watch.Await(7.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - tapped) * h.config().frameSeconds;
    if (std::abs(seconds - 5.0f) > 4.5f * h.config().frameSeconds) {
        engine::LogError("bell solution: the completion came {:.3f} s after the tap, not 5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
