// Once the coin has dropped onto the top step (input opens), taps the stairs once; the coin hops
// down into the bank and the completion comes 1.25 s after its landing.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/CoinJumper/CoinJumpHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CoinJumper(harness::Harness& h) {
    using Velmora::Trickset::CoinJumper::CoinJumpHandler;
    constexpr float kLandingToComplete = 0.5f + 0.75f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CoinJumpHandler>() : nullptr;
    if (!level || !level->stairs || !level->jumpCoin) {
        engine::LogError("coin solution: no stairs or jumping coin on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.tap(level->stairs.get())) return false;
    engine::GameObject* coin = level->jumpCoin.get();
    if (!h.AdvanceUntil([coin] { return !coin->activeSelf(); }, 6.0f)) {
        engine::LogError("coin solution: the coin never landed");
        return false;
    }
    const int landed = h.frame();
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - landed) * h.config().frameSeconds;
    if (std::abs(seconds - kLandingToComplete) > 3.5f * h.config().frameSeconds) {
        engine::LogError("coin solution: the completion came {:.3f} s after the landing, not {:.2f} s", seconds,
                         kLandingToComplete);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
