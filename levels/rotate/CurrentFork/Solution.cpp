// Swings the arm down from where it rests, gripped on the arm halfway to the fork, until the fork
// meets the socket; the shock ends in the completion.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rotate/CurrentFork/CurrentForkLevelController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CurrentFork(harness::Harness& h) {
    using Velmora::Trickset::CurrentFork::CurrentForkLevelController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<CurrentForkLevelController>() : nullptr;
    if (!level || !level->armPivot || !level->forkTip) {
        engine::LogError("fork solution: no arm on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const float reach = glm::distance(level->armPivot->position(), level->forkTip->position());
    const float from = level->ArmAngle();
    // Past the snap angle, so the tip sweeps the whole socket.
    if (!h.arc(level->armPivot->gameObject(), reach * 0.5f, from, level->minArmAngle, 0.8f)) return false;
    if (!level->isComplete) {
        engine::LogError("fork solution: the arm swung down to {} degrees and the fork never met the socket",
                         level->minArmAngle);
        return false;
    }
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
