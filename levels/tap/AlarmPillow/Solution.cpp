// Taps each pillow once the hop before it has landed; the completion comes 0.8 s after the last
// landing, which is 1.1 s after its tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/AlarmPillow/AlarmPillowLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool AlarmPillow(harness::Harness& h) {
    using Velmora::Trickset::AlarmPillow::AlarmPillowLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<AlarmPillowLevelController>() : nullptr;
    if (!level || level->pillows.empty()) {
        engine::LogError("alarm solution: no pillows on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    for (const auto& pillow : level->pillows) {
        if (!pillow.root) return false;
        // The clock rattles for good, so the level never settles: wait for the hop alone.
        if (!h.tapWhen(pillow.root->gameObject(), [level] { return !level->isAnimating; }, 3.0f)) return false;
        lastTap = h.frame() - 1;
    }
    if (!watch.Await(3.0f)) return false;
    const float expected = 2.0f * level->moveDuration + level->completeDelay;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - expected) > 3.5f * h.config().frameSeconds) {
        engine::LogError("alarm solution: the completion came {:.3f} s after the last tap, not {:.2f} s", seconds, expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
