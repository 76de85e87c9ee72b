// Holds the cat until the scream has stayed at its top for half a second, then lets go; the level
// completes 1 s after that moment.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/ScreamingCat/ScreamingCatLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/ReleaseWindow.h"

namespace levels::solutions {

bool ScreamingCat(harness::Harness& h) {
    using Velmora::Trickset::ScreamingCat::ScreamingCatLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* cat = root ? root->GetComponentInChildren<ScreamingCatLevelController>() : nullptr;
    if (!cat || !cat->bodyRoot) {
        engine::LogError("screaming cat solution: no cat on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The top lasts from the moment the timer reaches its half second; a frame more is the same.
    const float top = cat->completeHoldDuration;
    const harness::ReleaseWindow atTop{harness::ValueOf(cat, &ScreamingCatLevelController::matchTimer), top,
                                       top + h.config().frameSeconds};
    const float most = (1.0f / cat->fillSpeed) + top + 1.0f;
    if (!harness::HoldAndRelease(h, harness::Target::Anywhere(cat->bodyRoot->gameObject()), atTop, most)) return false;
    const int reached = h.frame() - 1;
    if (!cat->isComplete || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - reached) * h.config().frameSeconds;
    if (std::abs(seconds - cat->completeDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("screaming cat solution: the completion came {:.3f} s after the top, not {:.1f} s", seconds,
                         cat->completeDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
