#pragma once
// What the controller family's solver and tests share (harness code, not the game's).
#include "levels/drag/templates/ControllerCopy.h"
#include "tools/harness/Harness.h"

namespace levels {

/// Waits for a controller level to settle after a drag: until nothing of it moves, or for the
/// copy's own settling time when it names one; false (one logged error) when it never settles.
inline bool SettleController(harness::Harness& h, const Velmora::Trickset::ControllerCopy& copy) {
    if (const float seconds = copy.SettleSeconds(); seconds > 0.0f) {
        h.Advance(seconds);
        return true;
    }
    return h.WaitUntilIdle();
}

}  // namespace levels
