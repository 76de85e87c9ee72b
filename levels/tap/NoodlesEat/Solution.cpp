// Holds on the noodles until the last picture has passed; the completion comes 1 s after the
// noodles are gone.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/events/GameBase.h"
#include "levels/tap/NoodlesEat/NoodlesEatManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool NoodlesEat(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::NoodlesEat::NoodlesEatManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* girl = root ? root->GetComponent<NoodlesEatManager>() : nullptr;
    if (!girl || !girl->speghetti) {
        engine::LogError("noodles solution: no noodles on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int goneFrame = -1;
    // The noodles draw on a canvas the touch passes through: hold where they stand.
    const bool eaten = h.holdUntil(girl->speghetti->transform()->position(), [&] {
        if (GameBase::isInputDisabled && goneFrame < 0) goneFrame = h.frame();
        return goneFrame >= 0;
    }, 10.0f);
    if (!eaten || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - goneFrame) * h.config().frameSeconds;
    if (std::abs(seconds - 1.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("noodles solution: the completion came {:.3f} s after the noodles were gone, not 1 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
