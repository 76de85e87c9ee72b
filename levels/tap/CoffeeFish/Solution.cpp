// Holds the pour button until the cup reaches 90 % (the hold stops it there exactly), where the
// pour takes over; the cup fills to the top in 0.35 s and the level completes 0.15 s later.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "levels/tap/CoffeeFish/CoffeeFillHandler.h"
#include "levels/tap/CoffeeFish/SpriteRendererVerticalFill.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"
#include "tools/harness/ReleaseWindow.h"

namespace levels::solutions {

// Succeeds only if the hold reaches the threshold, the component has switched itself to pouring,
// and the completion follows at the expected time. A level without a pipe is accepted, as
// coffeeInPipe is not checked.
bool CoffeeFish(harness::Harness& h) {
    using Velmora::Trickset::CoffeeFish::CoffeeFillHandler;
    using Velmora::Trickset::CoffeeFish::SpriteRendererVerticalFill;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponentInChildren<CoffeeFillHandler>() : nullptr;
    if (!level || !level->coffee || !level->inputCol) {
        engine::LogError("coffee solution: no cup and pour button on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const SpriteRendererVerticalFill* cup = level->coffee.get();
    // Both ends of the window are the same value. That can be met because HoldStep caps the fill
    // at exactly autoStartFill and PourStep first raises it in a later Update.
    const harness::ReleaseWindow ninety{[cup]() -> std::optional<float> { return cup->FillAmount(); },
                                        level->autoStartFill, level->autoStartFill};
    const float holdSeconds = level->holdDurationToNinety;
    // Allows one second more than the hold needs, so 2.5 s with the default 1.5 s.
    if (!harness::HoldAndRelease(h, level->inputCol->gameObject(), ninety, holdSeconds + 1.0f)) return false;
    const int reached = h.frame() - 1;
    // isComplete counts too, since PourStep clears isAutoFilling when it ends.
    if (!level->isAutoFilling && !level->isComplete) {
        engine::LogError("coffee solution: the cup reached {:.2f} without the pour taking over", cup->FillAmount());
        return false;
    }
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - reached) * h.config().frameSeconds;
    // Read from the component, so it follows the scene's values. The defaults give 0.35 + 0.15 =
    // 0.5 s, which is 30 frames at 1/60 s, and the slack below accepts 27 to 33.
    const float expected = level->autoFillDuration + level->completionDelay;
    if (std::abs(seconds - expected) > 3.5f * h.config().frameSeconds) {
        engine::LogError("coffee solution: the completion came {:.3f} s after the pour began, not {:.2f} s", seconds,
                         expected);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
