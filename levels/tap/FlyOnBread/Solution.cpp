// Taps at the fly whenever the arm is back at rest, until the fly flees; the fly is gone 0.8 s
// after the deciding swat ends and the completion comes 0.4 s after that.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/FlyOnBread/FlyOnBreadLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FlyOnBread(harness::Harness& h) {
    using Level = Velmora::Trickset::FlyOnBread::FlyOnBreadLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<Level>() : nullptr;
    if (!level || !level->flyRoot) {
        engine::LogError("fly solution: no fly on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The press counts anywhere; it goes where the player sees the fly.
    const harness::Target fly = harness::Target::Anywhere(level->flyRoot->gameObject());
    for (int tap = 0; tap < 10 && level->flyState == Level::FlyState::Looping; ++tap) {
        if (!h.tapWhen(fly, [level] { return !level->isSwatting; }, 2.0f)) return false;
        h.AdvanceUntil([level] { return !level->isSwatting; }, 1.0f);
    }
    if (level->flyState == Level::FlyState::Looping) {
        engine::LogError("fly solution: the fly stayed after 10 swats");
        return false;
    }
    const int fled = h.frame();
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - fled) * h.config().frameSeconds;
    const float expected = level->fleeDuration + level->completeDelay;
    if (std::abs(seconds - expected) > 3.5f * h.config().frameSeconds) {
        engine::LogError("fly solution: the completion came {:.3f} s after the flee, not {:.1f} s", seconds, expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
