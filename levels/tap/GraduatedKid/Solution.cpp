// Taps while the sliding arrow is over the green middle zone; the cap goes on and the level
// completes about 4.55 s after the tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/GraduatedKid/HatApplyHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/TapInRegion.h"

namespace levels::solutions {

bool GraduatedKid(harness::Harness& h) {
    using Velmora::Trickset::GraduatedKid::HatApplyHandler;
    constexpr float kMiddleHalfWidth = 0.6f;  // world x about the strip's centre, inside the green zone
    constexpr float kTapToComplete = 4.55f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<HatApplyHandler>() : nullptr;
    engine::GameObject* middle = h.Find("Strip/MiddleZone");
    if (!level || !level->arrowObj || !middle) {
        engine::LogError("graduation solution: no arrow or middle zone on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const engine::Vector3 centre = middle->transform()->position();
    const engine::Rect green{centre.x - kMiddleHalfWidth, centre.y - 2.0f, 2.0f * kMiddleHalfWidth, 4.0f};
    if (!harness::TapInRegion(h, level->arrowObj.get(), {harness::PositionOf(level->arrowObj.get()), green, 1}, 5.0f))
        return false;
    const int tapped = h.frame() - 1;
    if (!watch.Await(6.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - tapped) * h.config().frameSeconds;
    if (std::abs(seconds - kTapToComplete) > 4.5f * h.config().frameSeconds) {
        engine::LogError("graduation solution: the completion came {:.3f} s after the tap, not {} s", seconds, kTapToComplete);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
