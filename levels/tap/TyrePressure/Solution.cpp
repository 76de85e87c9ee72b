// Strokes the pump six times, each once the stroke before has given input back; the completion
// comes 1 s after the sixth stroke's hose animation ends.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/events/GameBase.h"
#include "levels/tap/TyrePressure/TyrePressureHandler.h"
#include "tools/harness/CompletionWatch.h"
#include "tools/harness/Harness.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool TyrePressure(harness::Harness& h) {
    using Velmora::Trickset::GameBase;
    using Velmora::Trickset::TyrePressure::TyrePressureHandler;
    if (!h.WaitForLevelReady()) return false;
    engine::GameObject* root = h.levelRoot();
    auto* pump = root ? root->GetComponent<TyrePressureHandler>() : nullptr;
    engine::GameObject* handle = h.Find("Pump/Handle");
    if (!pump || !handle) {
        engine::LogError("tyre solution: no pump on the level");
        return false;
    }
    harness::CompletionWatch watch(h);
    // Each tap waits for the shared input gate, which the handler closes on a tap and opens again
    // when the hose animation ends. The loop therefore leaves the sixth stroke still running.
    for (int stroke = 0; stroke < 6; ++stroke)
        if (!h.tapWhen(handle, [] { return !GameBase::isInputDisabled; }, 3.0f)) return false;
    int pumped = -1;
    // The counter reaches 6 when the sixth hose animation ends, just before the handler starts its
    // completion delay, so this frame is the zero point for the timing below.
    if (!h.AdvanceUntil([&] { return pump->tyreSpriteCounter == 6; }, 2.0f)) return false;
    pumped = h.frame();
    if (!watch.Await(2.0f)) return false;
    const float seconds = static_cast<float>(watch.frame() - pumped) * h.config().frameSeconds;
    // Allows 2.5 frames either way, since both moments are only known to a whole frame: at 0.02 s
    // a frame, 0.95 to 1.05 s passes.
    if (std::abs(seconds - 1.0f) > 2.5f * h.config().frameSeconds) {
        engine::LogError("tyre solution: the completion came {:.3f} s after the sixth pump, not 1 s", seconds);
        return false;
    }
    return true;
}

}  // namespace levels::solutions
