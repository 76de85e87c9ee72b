// Taps the cat's left and right halves in turn, each once the cat is back at rest; the sixth dodge
// completes the level 1 s after the cat settles.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/CatDodge/CatDodgeLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CatDodge(harness::Harness& h) {
    using Velmora::Trickset::CatDodge::CatDodgeLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<CatDodgeLevelController>() : nullptr;
    if (!level || !level->catRoot) {
        engine::LogError("cat dodge solution: no cat on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    constexpr float kSide = 0.6f;  // world units from the cat's middle, well inside its picture
    engine::GameObject* cat = level->catRoot->gameObject();
    const int taps = static_cast<int>(std::ceil(level->dodgesToWin));
    for (int tap = 0; tap < taps; ++tap) {
        const engine::Vector3 at = level->catRoot->position() + engine::Vector3(tap % 2 ? kSide : -kSide, 0.0f, 0.0f);
        if (!h.tapWhen(harness::Target::On(cat, at), [level] { return !level->busy; }, 2.0f)) return false;
    }
    if (!h.AdvanceUntil([level] { return level->isComplete; }, 2.0f)) {
        engine::LogError("cat dodge solution: {} dodges did not complete the level", level->dodges);
        return false;
    }
    const int settled = h.frame();
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - settled) * h.config().frameSeconds;
    if (std::abs(seconds - level->completeDelay) > 3.5f * h.config().frameSeconds) {
        engine::LogError("cat dodge solution: the completion came {:.3f} s after the last dodge, not {:.1f} s",
                         seconds, level->completeDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
