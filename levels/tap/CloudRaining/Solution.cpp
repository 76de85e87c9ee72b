// Holds each cloud until it has rained itself out, then lets go; the completion comes 0.8 s
// after the last cloud is done.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/CloudRaining/CloudRainingManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// The clouds are held one after another in list order, each until its own isCompleted turns true,
// so the time to completion is measured from the last one alone. A null entry in the list ends the
// run as failed.
bool CloudRaining(harness::Harness& h) {
    using Velmora::Trickset::CloudRaining::Cloud;
    using Velmora::Trickset::CloudRaining::CloudRainingManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CloudRainingManager>() : nullptr;
    if (!level || level->clouds.empty()) {
        engine::LogError("rain solution: no clouds on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int doneFrame = 0;
    for (const auto& ref : level->clouds) {
        Cloud* cloud = ref.get();
        if (!cloud) return false;
        if (!h.holdUntil(cloud->gameObject(), [cloud] { return cloud->isCompleted; }, cloud->fadeDuration + 1.0f))
            return false;
        // Overwritten on each pass, so after the loop it holds the frame for the last cloud only.
        doneFrame = h.frame() - 1;
    }
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - doneFrame) * h.config().frameSeconds;
    // The 3.5 frames of slack absorb rounding to whole frames. At 1/60 s a frame, 0.8 s is 48
    // frames, and 45 to 51 are accepted.
    if (std::abs(seconds - 0.8f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("rain solution: the completion came {:.3f} s after the last cloud, not 0.8 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
