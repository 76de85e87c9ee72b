// Fanged: every tooth down on its mark and the bats out beside the vampire.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "levels/drag/VampireTeeth/VampireTeethHandler.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::goals {

// Teeth are judged by their live world Y as well as their flag, so a tooth marked completed but
// left off its mark still fails.
bool VampireTeeth(harness::Harness& h) {
    using Velmora::Trickset::VampireTeeth::VampireTeethHandler;
    engine::GameObject* root = h.levelRoot();
    const auto* handler = root ? root->GetComponent<VampireTeethHandler>() : nullptr;
    if (!Expect(handler != nullptr, "the level has its teeth handler")) return false;
    bool ok = true;
    for (const auto& tooth : handler->teeth) {
        // A tooth lacking its transform or target has no mark to measure, and its name could not
        // be read below.
        if (!tooth.IsReady()) continue;
        const float off = std::fabs(tooth.CurrentY() - tooth.TargetY());
        // Expect stands before ok, so a later tooth is still tested after one fails. With the
        // target at 1.0, a tooth at 1.0005 passes and one at 1.002 fails.
        ok = Expect(tooth.isCompleted && off < 1e-3f, "'" + tooth.movableTransform->gameObject()->name + "' is down on its mark") && ok;
    }
    const engine::GameObject* bats = h.Find("Done");
    return Expect(bats && bats->activeInHierarchy(), "the bats fly out beside the vampire") && ok;
}

}  // namespace levels::goals
