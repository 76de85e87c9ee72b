// Grabs the trimmer and sweeps its head over every hair in turn, finger held, then lets go; the
// completion comes 0.7 s after the last hair has fallen.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/rub/Shaving/Hair.h"
#include "levels/rub/Shaving/ShavingManager.h"
#include "levels/rub/Shaving/Trimmer.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool Shaving(harness::Harness& h) {
    using namespace Velmora::Trickset::Shaving;
    constexpr int kFramesPerHair = 8;
    if (!h.WaitForLevelReady()) return false;
    h.Step();  // the hairs grow at start
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<ShavingManager>() : nullptr;
    Trimmer* trimmer = root ? root->GetComponentInChildren<Trimmer>() : nullptr;
    TrimmerCollision* head = root ? root->GetComponentInChildren<TrimmerCollision>() : nullptr;
    if (!manager || !trimmer || !head || manager->hairs.empty()) {
        engine::LogError("shaving solution: no trimmer or no hairs on the level");
        return false;
    }
    std::vector<engine::Vector3> spots;
    for (const auto& hair : manager->hairs) spots.push_back(hair->transform()->position());
    harness::CompletionWatch watch(h);
    if (!h.touchDown(0, harness::Target(trimmer->gameObject()))) return false;
    h.Step();
    // The finger keeps its grip on the trimmer: the head goes where the finger goes, shifted.
    const engine::Vector3 grip = trimmer->transform()->position() - trimmer->_offset;
    const engine::Vector3 headFromFinger = head->transform()->position() - grip;
    engine::Vector3 finger = grip;
    for (const engine::Vector3& spot : spots) {
        const engine::Vector3 to = spot - headFromFinger;
        for (int i = 1; i <= kFramesPerHair; ++i) {
            const float t = static_cast<float>(i) / kFramesPerHair;
            if (!h.touchMove(0, harness::Target(finger + (to - finger) * t))) return false;
            h.Step();
        }
        finger = to;
    }
    if (!h.touchUp(0)) return false;
    h.Step();
    return watch.Await(3.0f);
}

}  // namespace levels::solutions
