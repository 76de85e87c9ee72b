// Taps the children in turn, the one up first, each once the swing before has played out; the
// tap that leaves the swing time at 0.25 s or less completes the level that swing and 1.5 s later.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/Seesaw/SeeSawHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool Seesaw(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::Seesaw::SeeSawHandler;
    constexpr int kMostTaps = 20;
    constexpr float kCompleteWait = 1.5f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<SeeSawHandler>() : nullptr;
    if (!level || !level->boy1 || !level->boy2) {
        engine::LogError("seesaw solution: no children on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    float lastSwing = 0.0f;
    int lastTap = -1;
    for (int tap = 0; tap < kMostTaps && !GameBase::isInputDisabled; ++tap) {
        const auto swung = [level] { return !level->seesawTween.IsActive(); };
        if (!h.AdvanceUntil(swung, level->swingValue + 1.0f)) return false;
        lastSwing = level->swingValue;
        engine::GameObject* up = level->isBoy1 ? level->boy2.get() : level->boy1.get();
        if (!h.tap(up)) return false;
        lastTap = h.frame() - 1;
    }
    if (!GameBase::isInputDisabled || !watch.Await(lastSwing + kCompleteWait + 1.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - (lastSwing + kCompleteWait)) > 3.5f * h.config().frameSeconds) {
        engine::LogError("seesaw solution: the completion came {:.3f} s after the last tap, not {:.3f} s", seconds,
                         lastSwing + kCompleteWait);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
