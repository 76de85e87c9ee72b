// Taps each whole leaf once a pair of legs is free, until every leaf is on its way to be torn;
// the completion comes 0.6 s after the last leaf tears.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/DryLeaf/DryLeaf.h"
#include "levels/tap/DryLeaf/DryLeafLevelManager.h"
#include "levels/tap/DryLeaf/WalkingLegs.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Plays the level through the harness and fails on a tap that sends no legs, on a timeout or on a
// completion off schedule. Each tap waits for freeLegs, because the manager drops taps made while
// every pair is busy. After the loop the frame at which isComplete is seen stands for the last
// tear, and the completion is timed from it.
bool DryLeaf(harness::Harness& h) {
    using namespace Velmora::Trickset::DryLeaf;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<DryLeafLevelManager>() : nullptr;
    if (!level || level->leaves.empty()) {
        engine::LogError("dry leaf solution: no leaves on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const auto freeLegs = [level] {
        return std::any_of(level->legsOptions.begin(), level->legsOptions.end(),
                           [](const auto& legs) { return legs && !legs->IsWalking(); });
    };
    for (const auto& leaf : level->leaves) {
        if (leaf->isTorn) continue;
        if (!h.tapWhen(leaf->gameObject(), freeLegs, 5.0f)) return false;
        h.Step();
        // Either sign will do: the leaf stays assigned while the legs walk, and is torn once they
        // have stepped on it.
        if (!level->assignedLeaves.contains(leaf.get()) && !leaf->isTorn) {
            engine::LogError("dry leaf solution: the tap on {} sent no legs", leaf->gameObject()->name);
            return false;
        }
    }
    if (!h.AdvanceUntil([level] { return level->isComplete; }, 5.0f)) {
        engine::LogError("dry leaf solution: {} of {} leaves torn", level->tornLeaves, level->leaves.size());
        return false;
    }
    // OnLeafTorn sets isComplete in the same call that counts the last tear.
    const int tornAt = h.frame();
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - tornAt) * h.config().frameSeconds;
    // At 0.02 s a frame the slack is 0.07 s, so a delay of 0.6 s accepts 0.53 to 0.67 s.
    if (std::abs(seconds - level->completeDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("dry leaf solution: the completion came {:.3f} s after the last tear, not {:.1f} s", seconds,
                         level->completeDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
