// Picks the iron up and irons the cloth in bands, letting go once the wrinkle layer has reported
// enough; the release completes the level.
#include <vector>

#include "engine/core/Log.h"
#include "levels/rub/IronCloth/IronDraManager.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool IronCloth(harness::Harness& h) {
    using Velmora::Trickset::IronCloth::IronDraManager;
    if (!h.WaitForLevelReady()) return false;
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<IronDraManager>() : nullptr;
    engine::GameObject* iron = h.Find("Iron");
    ScratchCard* card = root ? root->GetComponentInChildren<ScratchCard>() : nullptr;
    if (!manager || !iron || !card) {
        engine::LogError("iron solution: no iron, controller or live wrinkle card");
        return false;
    }
    const engine::Rect cloth = levels::rub::SurfaceArea(*card);
    std::vector<engine::Vector3> path{iron->transform()->position()};
    for (const engine::Vector3& p : levels::rub::ZigZag(cloth, 0.9f)) path.push_back(p);
    if (!levels::rub::HeldPath(h, iron, path, [&] { return manager->YesClearLevel; })) return false;
    if (!watch.Await(3.0f)) {
        engine::LogError("iron solution: ironing the whole cloth did not complete the level");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
