// Taps the box once; the box tips, the pieces pour, and the completion comes 3.5 s after the prize
// lands in the bowl.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/CerealPour/CerealCollision.h"
#include "levels/tap/CerealPour/CerealController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool CerealPour(harness::Harness& h) {
    using namespace Velmora::Trickset::CerealPour;
    constexpr float kCompleteDelay = 3.5f;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* controller = root ? root->GetComponentInChildren<CerealController>() : nullptr;
    auto* bowl = root ? root->GetComponentInChildren<CerealCollision>() : nullptr;
    engine::GameObject* box = controller && controller->stick ? controller->stick.get() : nullptr;
    if (!box || !bowl) {
        engine::LogError("cereal solution: the level has no box or no bowl");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The box's front is what is drawn and tapped; its walls take no press.
    engine::Transform* front = box->transform()->Find("Front");
    if (!h.tap(front ? front->gameObject() : box)) return false;
    if (!h.AdvanceUntil([bowl] { return bowl->playSound; }, 6.0f)) {
        engine::LogError("cereal solution: the prize never reached the bowl");
        return false;
    }
    const int landed = h.frame();
    if (!watch.Await(kCompleteDelay + 1.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - landed) * h.config().frameSeconds;
    if (std::abs(seconds - kCompleteDelay) > 2.5f * h.config().frameSeconds) {
        engine::LogError("cereal solution: the completion came {:.3f} s after the prize landed, not {:.1f} s", seconds,
                         kCompleteDelay);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
