// Swipes up from the toy once it lies still on the ground, and again after any landing that
// leaves it lying; the completion comes 2 s after it lands upright (1 s standing, then 1 s).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/events/GameBase.h"
#include "levels/tap/ToyFlip/ToyController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ToyFlip(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    constexpr int kMostFlips = 4;
    constexpr float kSwipeUnits = 2.0f;  // world units, well past the 50 px a swipe needs
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* toy = root ? root->GetComponentInChildren<ToyController>() : nullptr;
    if (!toy || !toy->rb) {
        engine::LogError("toy flip solution: the level has no toy with a body");
        return false;
    }
    harness::CompletionWatch watch(h);
    // Lying still, or standing through its second.
    const auto settled = [toy] { return (toy->isGrounded && toy->rb->IsSleeping() && !toy->isCheckingGrounded) || GameBase::isInputDisabled; };
    for (int flip = 0; flip < kMostFlips; ++flip) {
        if (!h.AdvanceUntil(settled, 8.0f)) return false;
        if (GameBase::isInputDisabled) break;
        if (!h.swipe(toy->gameObject(), engine::Vector2(0.0f, 1.0f), kSwipeUnits, 0.15f)) return false;
    }
    if (!watch.Await(4.0f)) {
        engine::LogError("toy flip solution: no upright landing in {} flips", kMostFlips);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
