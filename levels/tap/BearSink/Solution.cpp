// Taps the teddy whenever it has slowed or sinks, until it reaches the goal at the top; the
// completion comes 3 s after it does.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/BearSink/BearSinkHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Uses GameBase::isInputDisabled as the sign of arrival, since BearCollision sets it on contact
// with the goal. The frame of arrival is kept in reached, and the time from there to the
// completion is what gets checked.
bool BearSink(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::BearSink::BearSinkHandler;
    constexpr float kCompleteDelay = 3.0f;
    constexpr float kSlowEnough = 1.0f;  // world units a second up: tap again
    constexpr int kMostTaps = 40;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* bear = root ? root->GetComponentInChildren<BearSinkHandler>() : nullptr;
    if (!bear || !bear->rb2D) {
        engine::LogError("teddy solution: no teddy with a body on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int reached = -1;
    for (int tap = 0; tap < kMostTaps && reached < 0; ++tap) {
        if (!h.tap(harness::Target::Anywhere(bear->gameObject()))) return false;
        // The goal may already be reached when the tap returns, so the frame is noted before the
        // wait below can move on.
        if (GameBase::isInputDisabled) {
            reached = h.frame();
            break;
        }
        // A fall has a negative velocity and so ends the wait too. If neither condition comes
        // within 2 s, the next tap follows anyway.
        h.AdvanceUntil([bear] { return GameBase::isInputDisabled || bear->rb2D->velocity().y < kSlowEnough; }, 2.0f);
        if (GameBase::isInputDisabled) reached = h.frame();
    }
    if (reached < 0) {
        engine::LogError("teddy solution: the teddy never reached the top after {} taps", kMostTaps);
        return false;
    }
    // Waits a second longer than expected, so a slightly late completion is reported by the time
    // check with its figure.
    if (!watch.Await(kCompleteDelay + 1.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - reached) * h.config().frameSeconds;
    // Two frames off still pass, three fail.
    if (std::abs(seconds - kCompleteDelay) > 2.5f * h.config().frameSeconds) {
        engine::LogError("teddy solution: the completion came {:.3f} s after the goal, not {:.1f} s", seconds,
                         kCompleteDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
