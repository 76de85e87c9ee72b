// Taps the phone, one stone at a time, each once the one before has struck, until the phone
// settles and lights up; the completion comes 2.5 s after the winning hit.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/StoneThrow/StoneThrower.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool StoneThrow(harness::Harness& h) {
    using Velmora::Trickset::StoneThrow::StoneThrower;
    constexpr int kMostHits = 9;
    constexpr float kCompleteDelay = 2.5f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* phone = root ? root->GetComponentInChildren<StoneThrower>() : nullptr;
    if (!phone) {
        engine::LogError("stone solution: no phone on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int winningHit = -1;
    for (int tap = 0; tap < kMostHits && winningHit < 0; ++tap) {
        const int hits = phone->hitCounter;
        if (!h.tap(phone->gameObject())) return false;
        // A stone falls 5 units at 5 units a second.
        if (!h.AdvanceUntil([phone, hits] { return phone->hitCounter > hits; }, 2.0f)) {
            engine::LogError("stone solution: tap {} threw no stone that struck", tap + 1);
            return false;
        }
        if (phone->hitCounter >= phone->hitTarget) winningHit = h.frame();
    }
    if (winningHit < 0 || !watch.Await(4.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - winningHit) * h.config().frameSeconds;
    if (std::abs(seconds - kCompleteDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("stone solution: the completion came {:.3f} s after the winning hit, not {:.1f} s", seconds,
                         kCompleteDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
