// Taps anywhere on the play area each time the last cut's drop has landed, the man who swings
// seen, until the cat shows; the completion comes 2.07 s after the last tap (the swing, the drop,
// the cat's wait, the delay).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/TreeCutting/TreeCuttingLevelController.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool TreeCutting(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::TreeCutting::TreeCuttingLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<TreeCuttingLevelController>() : nullptr;
    if (!level || !level->manRoot) {
        engine::LogError("tree solution: no controller or man on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastPress = -1;
    for (int cut = 0; cut < 20 && !level->isComplete; ++cut) {
        if (!h.AdvanceUntil([&] { return !GameBase::isInputDisabled || level->isComplete; }, 2.0f)) {
            engine::LogError("tree solution: the drop of cut {} did not land", cut);
            return false;
        }
        if (level->isComplete) break;
        if (!h.press(harness::Target::Anywhere(level->manRoot->gameObject()))) return false;
        lastPress = h.frame();
        h.release();
        h.Step();
    }
    const float expected = level->axeSwingDuration + level->stackDropDuration + level->catAppearDelay + level->completeDelay;
    if (!watch.Await(expected + 1.5f)) return false;
    return harness::CompletedAfter(h, watch, lastPress, expected, "tree solution", "the last tap", 3.5f);
}

}  // namespace levels::solutions
