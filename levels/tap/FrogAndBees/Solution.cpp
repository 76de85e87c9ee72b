// Taps three bees as they bob, each once the last one is swallowed; the completion comes 1.5 s
// after the third swallow.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FrogAndBees/BeeEatingManager.h"
#include "levels/tap/FrogAndBees/BeeFlying.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FrogAndBees(harness::Harness& h) {
    using namespace Velmora::Trickset::FrogAndBees;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* frog = root ? root->GetComponent<BeeEatingManager>() : nullptr;
    const auto bees = root ? root->GetComponentsInChildren<BeeFlying>() : std::vector<BeeFlying*>{};
    // The loop below indexes the first three bees without a further check, so fewer must stop
    // here.
    if (!frog || static_cast<int>(bees.size()) < BeeEatingManager::kBees) {
        engine::LogError("frog solution: no frog or too few bees on the level");
        return false;
    }
    // The watch is set up before the first tap so that it is in place whenever the completion
    // comes.
    harness::CompletionWatch watch(h);
    // A tap during a catch would be ignored, so both tongue flags and the input gate have to be
    // clear.
    const auto ready = [frog] {
        return !frog->isMoving && !frog->isReturning && !Velmora::Trickset::GameBase::isInputDisabled;
    };
    int swallowed = -1;
    for (int i = 0; i < BeeEatingManager::kBees; ++i) {
        // A bee never rests: the tap follows it where it is.
        if (!h.tapWhen(bees[static_cast<size_t>(i)]->gameObject(), ready, 3.0f)) return false;
        // The counter rises at the swallow, not at the tap: for the first bee, i is 0 and the wait
        // is for 1.
        if (!h.AdvanceUntil([frog, i] { return frog->counter == i + 1; }, 3.0f)) {
            engine::LogError("frog solution: bee {} was not eaten", i + 1);
            return false;
        }
        // Overwritten for each bee, so after the loop it holds the frame of the third swallow.
        swallowed = h.frame();
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - swallowed) * h.config().frameSeconds;
    // The tolerance is two and a half frames: at 1/60 s a frame, 1.5 s is 90 frames, and 88 to 92
    // pass.
    if (std::abs(seconds - 1.5f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("frog solution: the completion came {:.3f} s after the third swallow, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
