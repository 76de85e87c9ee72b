// Taps each mosquito where it flies, once the hand is back from the slap before it; the
// completion comes after the last hand's swing, hold and return plus the completion delay.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/MosquitoSlap/MosquitoSlapLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool MosquitoSlap(harness::Harness& h) {
    using Velmora::Trickset::MosquitoSlap::MosquitoSlapLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<MosquitoSlapLevelController>() : nullptr;
    if (!level || level->mosquitoes.empty()) {
        engine::LogError("mosquito solution: no mosquitoes on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    for (const auto& m : level->mosquitoes) {
        if (!m.mosquitoRoot || m.isDead) continue;
        // They buzz about for good, so the level never settles: wait for the hand alone.
        if (!h.tapWhen(m.mosquitoRoot->gameObject(), [level] { return !level->handBusy; }, 3.0f)) return false;
        lastTap = h.frame() - 1;
        if (!h.AdvanceUntil([&m] { return m.isDead; }, 1.0f)) {
            engine::LogError("mosquito solution: the tap on {} slapped nothing", m.mosquitoRoot->gameObject()->name);
            return false;
        }
    }
    if (!watch.Await(4.0f)) return false;
    const float expected =
        level->handSlapDuration + level->handHoldDuration + level->handReturnDuration + level->completeDelay;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - expected) > 4.5f * h.config().frameSeconds) {
        engine::LogError("mosquito solution: the completion came {:.3f} s after the last tap, not {:.2f} s", seconds,
                         expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
