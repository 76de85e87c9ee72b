// Strikes every knocked-out piece until it is back, each tap once the hammer of the tap before
// has gone; the completion comes at the tap that brings the last piece back.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/SwordMaking/SwordMaking.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SwordMaking(harness::Harness& h) {
    using namespace Velmora::Trickset::SwordMaking;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* forge = root ? root->GetComponent<SwordMakingManager>() : nullptr;
    if (!forge || forge->swordBones.empty() || !forge->hammer) {
        engine::LogError("sword solution: no pieces or no hammer on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    engine::GameObject* hammer = forge->hammer.get();
    int lastTap = -1;
    for (const auto& piece : forge->swordBones) {
        for (int click = 0; piece && !piece->isReset && click < 20; ++click) {
            // The hammer covers what it struck until its strike ends.
            if (!h.tapWhen(piece->gameObject(), [hammer] { return !hammer->activeSelf(); }, 2.0f)) return false;
            lastTap = h.frame() - 1;
        }
        if (piece && !piece->isReset) {
            engine::LogError("sword solution: {} did not come back", piece->gameObject()->name);
            return false;
        }
    }
    if (!watch.Await(1.0f)) return false;
    if (watch.frame() != lastTap) {
        engine::LogError("sword solution: the completion came {} frames after the last tap, not at it",
                         watch.frame() - lastTap);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
