// Holds the pan and circles it slowly in a widening spiral, so the butter slides round the pan
// (against it, twice as far, at most 1.5 from the centre) and melts in everywhere; the level
// completes 1 s after the layer is in.
#include <cmath>

#include "engine/core/Log.h"
#include "levels/rub/templates/rub/RubSolving.h"
#include "tools/harness/LevelSolutions.h"

namespace levels::solutions {

bool ButterInPan(harness::Harness& h) {
    constexpr int kFramesPerTurn = 90;               // slow enough for the pan and the butter to follow
    constexpr int kSpiralTurns = 6, kRimTurns = 3;
    constexpr float kInner = 0.1f, kOuter = 1.2f;    // finger circle radius, world units
    if (!h.WaitForLevelReady()) return false;
    h.Advance(0.2f);  // the butter card is filled
    levels::rub::CompletionWatch watch(h);
    engine::GameObject* pan = h.Find("Pan");
    if (!pan) {
        engine::LogError("butter solution: no pan");
        return false;
    }
    const engine::Vector3 centre = pan->transform()->position();
    h.SetPointer(harness::PointerDevice::Touch);
    if (!h.touchDown(0, pan)) return false;
    h.Step();
    const int frames = (kSpiralTurns + kRimTurns) * kFramesPerTurn;
    for (int i = 1; i <= frames && !watch.completed(); ++i) {
        const float turns = static_cast<float>(i) / kFramesPerTurn;
        const float r = kInner + (kOuter - kInner) * std::min(1.0f, turns / kSpiralTurns);
        const float angle = 6.2831853f * turns;
        if (!h.touchMove(0, centre + engine::Vector3(r * std::cos(angle), r * std::sin(angle), 0.0f))) return false;
        h.Step();
    }
    const bool lifted = h.touchUp(0);
    h.Step();
    if (!lifted || !watch.Await(3.0f)) {
        engine::LogError("butter solution: circling the pan did not melt the butter in");
        return false;
    }
    return true;
}

}  // namespace levels::solutions
