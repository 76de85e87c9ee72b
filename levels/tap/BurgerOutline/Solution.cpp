// Holds the bottle for part of the outline, lets go, and holds it again until the star is done:
// the path goes on from where it paused. The completion comes 2 s after the outline's end (the
// bottle's 1 s slide, the bun's 0.5 s and the 0.5 s delay).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/BurgerOutline/KetchupBottle.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool BurgerOutline(harness::Harness& h) {
    using Velmora::Trickset::BurgerOutline::KetchupBottle;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* bottle = root ? root->GetComponentInChildren<KetchupBottle>() : nullptr;
    if (!bottle || !bottle->pathTween.IsActive()) {
        engine::LogError("burger outline solution: no ketchup bottle on its path");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.hold(bottle->gameObject(), 0.4f * bottle->duration)) return false;
    h.Step(5);
    const float outline = bottle->duration + 1.0f;
    if (!h.holdUntil(bottle->gameObject(), [bottle] { return bottle->pathTween.IsComplete(); }, outline)) return false;
    const int finished = h.frame();
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - finished) * h.config().frameSeconds;
    if (std::abs(seconds - 2.0f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("burger outline solution: the completion came {:.3f} s after the outline, not 2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
