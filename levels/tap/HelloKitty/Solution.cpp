// Presses the button of each open compartment once, leaving the box button alone; the
// completion comes 0.7 s after the last drawer has slid shut (0.5 s after its press).
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/HelloKitty/HelloKitty.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool HelloKitty(harness::Harness& h) {
    using namespace Velmora::Trickset::HelloKitty;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* box = root ? root->GetComponent<HelloKittyManager>() : nullptr;
    if (!box) {
        engine::LogError("hello-kitty solution: no box manager on the level");
        return false;
    }
    // Let the drawers finish sliding open first, as a player would see them.
    if (!h.WaitUntilIdle()) return false;
    std::vector<ButtonHandler*> buttons = root->GetComponentsInChildren<ButtonHandler>();
    harness::CompletionWatch watch(h);
    int lastClose = -1;
    // The sharpener closes at once; the drawers after their 0.5 s slide.
    for (KitButtonType part : {KitButtonType::Sharpener, KitButtonType::Eraser, KitButtonType::Pins, KitButtonType::Glue}) {
        ButtonHandler* button = nullptr;
        for (ButtonHandler* b : buttons)
            if (b->kitButtonType == part) button = b;
        if (!button) {
            engine::LogError("hello-kitty solution: no button for part {}", static_cast<int>(part));
            return false;
        }
        if (!h.tap(button->gameObject())) return false;
        lastClose = h.frame();
        // Each slide ends before the next press, so the last one decides the moment.
        if (part != KitButtonType::Glue) h.Advance(0.6f);
    }
    if (box->isEraserOpen || box->isSharpenerOpen || box->isPinsOpen || box->isGlueOpen) {
        engine::LogError("hello-kitty solution: a compartment is still open after its button");
        return false;
    }
    if (!watch.Await(2.5f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastClose) * h.config().frameSeconds;
    if (std::abs(seconds - 1.2f) > 4.0f * h.config().frameSeconds) {
        engine::LogError("hello-kitty solution: the completion came {:.3f} s after the last press, not 1.2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
