// Holds on the glass until it is empty; the completion comes 0.5 s after the glass reached its
// last drop.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/JuiceSip/JuiceSipManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool JuiceSip(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::JuiceSip::JuiceSipManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* glass = root ? root->GetComponentInChildren<JuiceSipManager>() : nullptr;
    if (!glass) {
        engine::LogError("juice-sip solution: no glass on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int emptyFrame = -1;
    // The glass draws on a canvas the touch passes through: hold where it stands.
    const bool emptied = h.holdUntil(glass->transform()->position(), [&] {
        if (GameBase::isInputDisabled && emptyFrame < 0) emptyFrame = h.frame();
        return emptyFrame >= 0;
    }, 8.0f);
    if (!emptied || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - emptyFrame) * h.config().frameSeconds;
    if (std::abs(seconds - 0.5f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("juice-sip solution: the completion came {:.3f} s after the glass emptied, not 0.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
