// Grabs the pipe and sweeps its nozzle past every dirt particle in turn, finger held, then lets
// go; the pipe goes home by itself and the completion comes 0.8 s after the last catch.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/AquariumCleaning/AquariumCleaningManager.h"
#include "levels/rub/AquariumCleaning/PipeController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool AquariumCleaning(harness::Harness& h) {
    using namespace Velmora::Trickset::AquariumCleaning;
    constexpr int kFramesPerDirt = 8;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<AquariumCleaningManager>() : nullptr;
    PipeController* pipe = manager ? manager->pipeController.get() : nullptr;
    if (!pipe) {
        engine::LogError("aquarium solution: no pipe on the level");
        return false;
    }
    std::vector<engine::Vector3> spots;
    for (DirtParticle* dirt : root->GetComponentsInChildren<DirtParticle>())
        if (!dirt->isAttracted) spots.push_back(dirt->transform()->position());
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, harness::Target(pipe->gameObject()))) return false;
    h.Step();
    engine::Vector3 finger = pipe->transform()->position() - pipe->_offset;
    for (const engine::Vector3& spot : spots) {
        const engine::Vector3 to = spot - pipe->_offset;  // the nozzle onto the particle
        for (int i = 1; i <= kFramesPerDirt; ++i) {
            if (!h.touchMove(0, harness::Target(finger + (to - finger) * (static_cast<float>(i) / kFramesPerDirt)))) return false;
            h.Step();
        }
        finger = to;
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
