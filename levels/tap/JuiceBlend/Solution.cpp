// Holds the start button until the jug's last picture is passed; the completion comes 1 s after
// the step that passed it.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "levels/tap/JuiceBlend/JuiceBlendHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool JuiceBlend(harness::Harness& h) {
    using Velmora::Trickset::JuiceBlend::JuiceBlendHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<JuiceBlendHandler>() : nullptr;
    if (!level || !level->juicerButton) {
        engine::LogError("juice solution: no blender or button on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int pictures = static_cast<int>(level->requiredSprites.size());
    // The button draws on a canvas the touch passes through: press where it stands.
    const engine::Vector3 button = level->juicerButton->transform()->position();
    int doneFrame = -1;
    const bool done = h.holdUntil(button, [&] {
        if (level->counter > pictures && doneFrame < 0) doneFrame = h.frame();
        return doneFrame >= 0;
    }, 0.5f * static_cast<float>(pictures + 2) + 2.0f);
    if (!done || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - doneFrame) * h.config().frameSeconds;
    if (std::abs(seconds - 1.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("juice solution: the completion came {:.3f} s after the last step, not 1 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
