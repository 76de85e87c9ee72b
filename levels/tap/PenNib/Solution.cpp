// Clicks the pencil's button until the lead drops out; the completion comes 0.05 s after the
// click that drops it.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/PenNib/PenNibController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Clicks at most 40 times and stops as soon as the controller disables input, which it does in the
// click that drops the lead.
bool PenNib(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::PenNib::PenNibController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* pen = root ? root->GetComponent<PenNibController>() : nullptr;
    engine::GameObject* button = pen ? h.Find("Pencil/Button") : nullptr;
    if (!button) {
        engine::LogError("pencil solution: no pencil button on the level");
        return false;
    }
    // Created before the first click because the completion comes 0.05 s after the drop, inside
    // the 0.15 s advance of the loop and so before Await is reached.
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    for (int click = 0; click < 40 && !GameBase::isInputDisabled; ++click) {
        if (!h.tap(button)) return false;
        lastTap = h.frame() - 1;
        h.Advance(0.15f);  // the feed and the button's spring back
    }
    if (!watch.Await(1.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    // Allows 2.5 frames either way. With frames of 1/60 s that is about 0.042 s, so a gap of 1 to
    // 5 frames passes and 6 frames (0.1 s) fails.
    if (std::abs(seconds - 0.05f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("pencil solution: the completion came {:.3f} s after the last click, not 0.05 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
