// Rolls the tape down each box to the arrow below it, once the box stands in the working spot
// and input is back; the completion comes 1.5 s after the last release (the box's slide, then
// the routine's 1 s).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/rub/TapeOnCartonBoxes/TapeOnCartonBoxManager.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool TapeOnCartonBoxes(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::TapeOnCartonBoxes::TapeOnCartonBoxManager;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* manager = root ? root->GetComponent<TapeOnCartonBoxManager>() : nullptr;
    if (!manager || manager->spawnboxes.empty()) {
        engine::LogError("tape solution: no boxes on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    const int boxes = static_cast<int>(manager->spawnboxes.size());
    int released = -1;
    for (int i = 0; i < boxes; ++i) {
        if (!h.AdvanceUntil([&] { return manager->_currentBoxIndex == i && !GameBase::isInputDisabled; }, 3.0f)) {
            engine::LogError("tape solution: box {} never came to the working spot", i + 1);
            return false;
        }
        if (!h.drag("Roller", "EndMark", 0.6f)) return false;
        released = h.frame() - 1;
    }
    if (!watch.Await(3.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - released) * h.config().frameSeconds;
    if (std::abs(seconds - 1.5f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("tape solution: the completion came {:.3f} s after the last release, not 1.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
