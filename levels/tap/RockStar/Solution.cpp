// Plays the guitar, the drum and the mic in turn (never the turtle, which slows the hair) until
// the girl flies up; the completion comes 4 s after the hair first reaches its top speed.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/RockStar/GirlRockstar.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool RockStar(harness::Harness& h) {
    constexpr float kTapGap = 0.35f;  // s: a tap's punch takes 0.25 s and takes no tap meanwhile
    constexpr float kFlyToComplete = 4.0f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* girl = root ? root->GetComponent<GirlRockstar>() : nullptr;
    if (!girl) {
        engine::LogError("rock star solution: the level has no girl");
        return false;
    }
    harness::CompletionWatch watch(h);
    const char* rock[] = {"Guitar", "Drum", "Mic"};
    for (int tap = 0; tap < 30 && !girl->movingUp; ++tap) {
        if (!h.tap(rock[tap % 3])) return false;
        const int gap = static_cast<int>(kTapGap / h.config().frameSeconds);
        for (int f = 0; f < gap && !girl->movingUp; ++f) h.Step();
    }
    if (!girl->movingUp) {
        engine::LogError("rock star solution: the hair is at {} after 30 taps", girl->hairRotationSpeed);
        return false;
    }
    const int flew = h.frame();
    if (!watch.Await(kFlyToComplete + 1.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - flew) * h.config().frameSeconds;
    if (std::abs(seconds - kFlyToComplete) > 0.3f) {
        engine::LogError("rock star solution: the completion came {:.2f} s after the flight, not {:.0f} s", seconds,
                         kFlyToComplete);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
