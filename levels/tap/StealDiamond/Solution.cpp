// Waits for a blink to end, then taps the diamond half a second into the light phase (1.5 s
// before the next blink); the level completes 1.35 s after the grab.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/StealDiamond/DiamondStealHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool StealDiamond(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::StealDiamond::DiamondStealHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<DiamondStealHandler>() : nullptr;
    engine::GameObject* diamond = h.Find("Diamond");
    if (!level || !diamond) {
        engine::LogError("diamond solution: no diamond on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const float cycle = level->blinkInterval + level->blinkDuration + 1.0f;
    // After a blink, once the camera's shake has settled, well before the next one.
    for (int attempt = 0; attempt < 3 && !level->isGrabbed; ++attempt) {
        if (!h.AdvanceUntil([] { return GameBase::isInputDisabled; }, cycle)) return false;
        if (!h.AdvanceUntil([] { return !GameBase::isInputDisabled; }, cycle)) return false;
        h.Advance(0.5f);
        if (!h.tap(diamond)) return false;
        // The tap completes once its punch has played.
        h.AdvanceUntil([level] { return level->isGrabbed; }, 0.5f);
    }
    const int grabbed = h.frame();
    if (!level->isGrabbed) {
        engine::LogError("diamond solution: three taps on the diamond did not grab it");
        return false;
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - grabbed) * h.config().frameSeconds;
    if (std::abs(seconds - 1.35f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("diamond solution: the completion came {:.3f} s after the grab, not 1.35 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
