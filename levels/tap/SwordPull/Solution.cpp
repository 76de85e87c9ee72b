// Taps the sword quickly, press and release, until a tap finds it high enough and pulls it out;
// the completion comes 2 s after that tap. The shaking camera may make a tap miss: the next one
// is aimed anew.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SwordPull/TapTapController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SwordPull(harness::Harness& h) {
    using Velmora::Trickset::SwordPull::TapTapController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* sword = root ? root->GetComponentInChildren<TapTapController>() : nullptr;
    if (!sword) {
        engine::LogError("sword solution: no sword on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int pulled = -1;
    for (int tap = 0; tap < 80 && pulled < 0; ++tap) {
        if (!h.tap(sword->gameObject())) return false;
        if (Velmora::Trickset::GameBase::isInputDisabled) pulled = h.frame() - 2;
    }
    if (pulled < 0) {
        engine::LogError("sword solution: 80 taps did not pull the sword out");
        return false;
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - pulled) * h.config().frameSeconds;
    if (std::abs(seconds - 2.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("sword solution: the completion came {:.3f} s after the pull, not 2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
