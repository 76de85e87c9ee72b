// Holds a press on the boy until the balloon has grown to its bursting size, then lets go; the
// burst plays its frames and the completion comes 1 s after them.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/BalloonBlast/BaloonBlastHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool BalloonBlast(harness::Harness& h) {
    using Velmora::Trickset::BalloonBlast::BaloonBlastHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<BaloonBlastHandler>() : nullptr;
    engine::Transform* boy = level && level->bodyBone ? level->bodyBone->transform()->parent() : nullptr;
    if (!boy || !level->balloon) {
        engine::LogError("balloon blast solution: no boy or balloon on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // From the smallest balloon an unbroken hold takes about 3.4 s at the usual speed.
    const float longest = 2.0f * std::log(9.0f / 0.3f) / std::max(level->scaleSpeed, 0.1f);
    if (!h.holdUntil(boy->gameObject(), [level] { return level->isCompleted; }, longest)) return false;
    const int burst = h.frame();
    if (!watch.Await(3.0f)) return false;
    const float frames = 0.05f * static_cast<float>(level->popSprites.size());
    const float seconds = static_cast<float>(watch.frame() - burst) * h.config().frameSeconds;
    if (std::abs(seconds - (frames + 1.0f)) > 3.5f * h.config().frameSeconds) {
        engine::LogError("balloon blast solution: the completion came {:.3f} s after the burst, not {:.2f} s", seconds,
                         frames + 1.0f);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
