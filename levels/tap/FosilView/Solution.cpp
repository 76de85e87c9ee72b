// Taps the rock whenever the hammer is free and input is on, until a strike breaks the rock; the
// completion comes 0.5 s and a frame after the breaking strike.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/events/GameBase.h"
#include "levels/tap/FosilView/FosilViewHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool FosilView(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::FosilView::FosilViewHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* level = root ? root->GetComponent<FosilViewHandler>() : nullptr;
    if (!level || !level->rockObject) {
        engine::LogError("fossil solution: no handler or rock on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const auto free = [level] { return !GameBase::isInputDisabled && !level->hammerTween.IsActive(); };
    int breakFrame = -1;
    for (int tap = 0; tap < 30 && !level->isCompletedLevel; ++tap) {
        // The rock draws on a canvas the touch passes through: tap where it stands.
        const engine::Vector3 rock = level->rockObject->transform()->position();
        if (!h.tapWhen(rock, free, 2.0f)) return false;
        if (!h.AdvanceUntil([&] { return level->loopCount > 0 || level->isCompletedLevel; }, 1.0f)) {
            engine::LogError("fossil solution: the tap on the rock swung no hammer");
            return false;
        }
        if (level->isCompletedLevel) breakFrame = h.frame();
    }
    if (breakFrame < 0 || !watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - breakFrame) * h.config().frameSeconds;
    if (std::abs(seconds - (0.5f + h.config().frameSeconds)) > 2.5f * h.config().frameSeconds) {
        engine::LogError("fossil solution: the completion came {:.3f} s after the breaking strike", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
