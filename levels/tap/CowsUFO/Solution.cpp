// Waits for the beam, then taps each cow once the saucer is free again; the last lift completes
// the level.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/CowsUFO/CowsUFOLevelController.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CowsUFO(harness::Harness& h) {
    using Velmora::Trickset::CowsUFO::CowsUFOLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CowsUFOLevelController>() : nullptr;
    if (!level) {
        engine::LogError("cows solution: no saucer controller on the level");
        return false;
    }
    const auto free = [level] { return level->isIntroComplete && !level->isAnimating; };
    for (const auto& cow : level->cows) {
        if (!h.AdvanceUntil(free, 3.0f) || !cow.root) return false;
        if (!h.tap(cow.root->gameObject()->name)) return false;
        h.Step();
    }
    return h.AdvanceUntil([level] { return level->isComplete; }, 3.0f);
}

}  // namespace levels::solutions
