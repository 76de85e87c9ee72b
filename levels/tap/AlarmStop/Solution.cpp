// Waits for the alarm to ring, then taps the clock once; the completion comes 1.2 s later.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/AlarmStop/AlarmStopHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool AlarmStop(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* clock = h.Find("Clock");
    if (!clock) {
        engine::LogError("alarm solution: no clock on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // The clock takes taps once it rings, 1 s after the level starts.
    if (!h.tapWhen(clock, [] { return !GameBase::isInputDisabled; }, 3.0f)) return false;
    const int tapped = h.frame() - 1;
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - tapped) * h.config().frameSeconds;
    if (std::abs(seconds - 1.2f) > 3.5f * h.config().frameSeconds) {
        engine::LogError("alarm solution: the completion came {:.3f} s after the tap, not 1.2 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
