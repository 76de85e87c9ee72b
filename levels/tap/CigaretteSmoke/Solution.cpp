// One tap anywhere on the play area strikes the smoker, who must be seen; the completion comes
// 1.51 s after it (0.32 s to the impact, then 1.19 s).
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/CigaretteSmoke/CigaretteSmokeLevelController.h"
#include "tools/harness/CompletionTiming.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CigaretteSmoke(harness::Harness& h) {
    using Velmora::Trickset::CigaretteSmoke::CigaretteSmokeLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CigaretteSmokeLevelController>() : nullptr;
    if (!level || !level->smokerRoot) {
        engine::LogError("smoker solution: no controller or smoker on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    if (!h.press(harness::Target::Anywhere(level->smokerRoot->gameObject()))) return false;
    const int pressed = h.frame();
    h.release();
    const float expected = level->strikeWindupDuration + level->strikeDuration + 0.16f + level->finalArmDuration +
                           level->completeDelay;
    if (!watch.Await(expected + 1.0f)) return false;
    return harness::CompletedAfter(h, watch, pressed, expected, "smoker solution", "the tap");
}

}  // namespace levels::solutions
