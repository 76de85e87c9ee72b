// Taps the cat for one lap at a time until the milk is gone; the completion comes 0.8 s after the
// last lap ends, 0.6 s after its tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/CatDrinking/CatDrinking.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CatDrinking(harness::Harness& h) {
    using namespace Velmora::Trickset::CatDrinking;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* cat = root ? root->GetComponentInChildren<CatController>() : nullptr;
    if (!cat) {
        engine::LogError("cat solution: no cat on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    CatDrinkingManager* bowl = cat->catDrinkingManager.get();
    engine::Transform* milk = bowl ? bowl->milkTransform.get() : nullptr;
    if (!milk) {
        engine::LogError("cat solution: no milk on the level");
        return false;
    }
    for (int lap = 0; lap < 40 && milk->localScale().x > 0.0f; ++lap) {
        if (!h.tap(cat->gameObject())) return false;
        lastTap = h.frame() - 1;
        // A lap ends with the cat free again, or, for the last, with the bowl empty.
        if (!h.AdvanceUntil([&] { return !cat->isAnimating || milk->localScale().x <= 0.0f; }, 2.0f)) return false;
    }
    if (!watch.Await(2.0f)) return false;
    const float expected = 2.0f * cat->tongueTweenDuration + cat->milkShrinkDuration + 0.8f;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - expected) > 3.5f * h.config().frameSeconds) {
        engine::LogError("cat solution: the completion came {:.3f} s after the last tap, not {:.3f} s", seconds,
                         expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
