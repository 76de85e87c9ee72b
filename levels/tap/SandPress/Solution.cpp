// Taps the tray once per marked spot, each time the press and fade before it have given input
// back; the completion comes 1.5 s after the last tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/SandPress/SpriteFadeController.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool SandPress(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::SandPress::SpriteFadeController;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* tray = root ? root->GetComponent<SpriteFadeController>() : nullptr;
    engine::GameObject* sand = h.Find("Tray");  // its frame shows round the sand
    if (!tray || !sand) {
        engine::LogError("sand solution: no tray on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int positions = static_cast<int>(tray->stickPos.size());
    int lastTap = -1;
    while (tray->posCounter < positions) {
        const int before = tray->posCounter;
        if (!h.tapWhen(sand, [] { return !GameBase::isInputDisabled; }, 3.0f)) return false;
        lastTap = h.frame() - 1;
        if (tray->posCounter != before + 1) {
            engine::LogError("sand solution: the tap at spot {} pressed nothing", before + 1);
            return false;
        }
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    if (std::abs(seconds - 1.5f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("sand solution: the completion came {:.3f} s after the last tap, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
