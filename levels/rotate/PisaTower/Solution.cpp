// Swipes across the tower toward the lean of the photo; a short swipe is enough for it to spring
// there, and the completion follows the flash.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/rotate/PisaTower/PisaTowerLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool PisaTower(harness::Harness& h) {
    using Velmora::Trickset::PisaTower::PisaTowerLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<PisaTowerLevelController>() : nullptr;
    if (!level || !level->towerHitArea) {
        engine::LogError("tower solution: no tower on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The lean falls as the finger moves right, so a lean below upright wants a swipe to the right.
    const float toward = level->targetAngle < level->currentAngle ? 1.0f : -1.0f;
    if (!h.swipe(level->towerHitArea->gameObject(), engine::Vector2(toward, 0.0f), 1.0f, 0.3f)) return false;
    if (!level->isAnimating && !level->isComplete) {
        engine::LogError("tower solution: a swipe across the tower toward its lean did not spring it there");
        return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
