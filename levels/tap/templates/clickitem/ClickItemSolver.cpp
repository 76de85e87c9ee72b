// The click-item family's solver: taps each item still waiting, in list order, where its tap
// area is seen, checks each tap is taken once, and that the completion comes the controller's
// delay after the last item is done (at the tap, or when its transition ends).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/templates/clickitem/ClickItemController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::families {

bool ClickItem(harness::Harness& h) {
    using Velmora::Trickset::ClickItemController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<ClickItemController>() : nullptr;
    if (!level) {
        engine::LogError("click-item solver: no click-item controller on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int doneFrame = -1;  // the frame the level completed in
    for (int i = 0; i < level->ItemCount(); ++i) {
        if (level->ItemTaken(i)) continue;
        engine::Collider2D* col = level->ItemCollider(i);
        if (!col) {
            engine::LogError("click-item solver: item {} has no tap area", i);
            return false;
        }
        // The press takes the item (and may complete the level) in its own frame.
        if (!h.press(col->gameObject())) return false;
        if (level->isLevelCompleted && doneFrame < 0) doneFrame = h.frame();
        h.release();
        if (!level->ItemTaken(i)) {
            engine::LogError("click-item solver: the tap on '{}' was not taken", col->gameObject()->name);
            return false;
        }
        h.Step();
    }
    if (doneFrame < 0) {
        if (!h.AdvanceUntil([level] { return level->isLevelCompleted; }, 3.0f)) {
            engine::LogError("click-item solver: every item was tapped but the level did not complete");
            return false;
        }
        doneFrame = h.frame();
    }
    if (!watch.Await(level->completionFadeDelay + 1.0f)) {
        engine::LogError("click-item solver: no completion request after the level completed");
        return false;
    }
    const float seconds = static_cast<float>(watch.frame() - doneFrame) * h.config().frameSeconds;
    if (std::abs(seconds - level->completionFadeDelay) > 2.5f * h.config().frameSeconds) {
        engine::LogError("click-item solver: the completion came {:.3f} s after the last item, not {} s", seconds,
                         level->completionFadeDelay);
        return false;
    }
    return true;
}

}  // namespace levels::families
