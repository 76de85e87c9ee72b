// Squashes every spider with a tap, each once the swatter of the tap before has gone; the
// completion comes as the last spider has faded, 1.5 s after its tap.
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/fx/Animator.h"
#include "levels/tap/SpiderUnderSofa/SpiderUnderSofa.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SpiderUnderSofa(harness::Harness& h) {
    using namespace Velmora::Trickset::SpiderUnderSofa;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* sofa = root ? root->GetComponent<SpiderUnderSofaManager>() : nullptr;
    if (!sofa || sofa->spawnedSpiderList.empty() || !sofa->killingToolAnimator) {
        engine::LogError("spider solution: no spiders or no swatter on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    engine::GameObject* swatter = sofa->killingToolAnimator->gameObject();
    std::vector<engine::Ref<Spider>> spiders = sofa->spawnedSpiderList;
    int lastTap = -1;
    for (const auto& spider : spiders) {
        if (!spider) continue;
        // The swatter covers what it struck until its swat ends.
        if (!h.tapWhen(spider->gameObject(), [swatter] { return !swatter->activeSelf(); }, 2.0f)) return false;
        lastTap = h.frame() - 1;
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - 1.5f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("spider solution: the completion came {:.3f} s after the last tap, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
