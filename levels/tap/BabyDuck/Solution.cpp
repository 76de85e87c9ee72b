// Taps the wig, then the mustache once the wig has flown off; the duck is revealed and the
// completion comes 1.7 s after the second tap (0.5 s fly-off, 0.2 s to the reveal, 1 s more).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/BabyDuck/BabyDuckLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool BabyDuck(harness::Harness& h) {
    using Velmora::Trickset::BabyDuck::BabyDuckLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<BabyDuckLevelController>() : nullptr;
    if (!level || !level->wigTransform || !level->mustacheTransform) {
        engine::LogError("duck solution: no wig and mustache on the level");
        return false;
    }
    engine::GameObject* wig = level->wigTransform->gameObject();
    harness::CompletionWatch watch(h);
    if (!h.tap(wig) || !h.AdvanceUntil([wig] { return !wig->activeSelf(); }, 2.0f)) return false;
    if (!h.tap(level->mustacheTransform->gameObject())) return false;
    const int tapped = h.frame() - 1;
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - tapped) * h.config().frameSeconds;
    const float expected = 0.15f + level->removeDuration + level->revealDelay + level->completeDelay;
    if (std::abs(seconds - expected) > 3.0f * h.config().frameSeconds) {
        engine::LogError("duck solution: the completion came {:.3f} s after the last tap, not {:.2f} s", seconds, expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
