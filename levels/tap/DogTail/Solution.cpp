// Taps the spinning dog until the bar is full; the completion comes 0.5 s after the last tap.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "levels/tap/DogTail/DogTail.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

// Plays the level through the harness and passes only when the bar fills and the completion lands
// on time. The watch is created before the first tap, and the loop leaves the frame of the final
// press in lastTap, from which the delay is measured.
bool DogTail(harness::Harness& h) {
    using namespace Velmora::Trickset::DogTail;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* bar = root ? root->GetComponent<DogTailManager>() : nullptr;
    if (!bar || !bar->dog) {
        engine::LogError("dog solution: no bar or dog on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    int lastTap = -1;
    // The cap of thirty taps ends a bar that stops filling in the failure below.
    for (int tap = 0; tap < 30 && bar->_currentProgress < 100.0f; ++tap) {
        if (!h.press(bar->dog->gameObject())) return false;
        lastTap = h.frame();
        h.release();
        h.Step(4);
    }
    if (bar->_currentProgress < 100.0f || !watch.Await(1.5f)) return false;
    const float seconds = static_cast<float>(watch.frame() - lastTap) * h.config().frameSeconds;
    // At 0.02 s a frame the slack is 0.05 s, so 0.45 to 0.55 s passes.
    if (std::abs(seconds - 0.5f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("dog solution: the completion came {:.3f} s after the last tap, not 0.5 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
