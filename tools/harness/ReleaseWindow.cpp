/*
 * Steps the harness with the finger down, predicts from the last two readings where the value will
 * stop, and lifts the finger when that prediction suits the window. Once the press succeeds, every
 * return path releases first.
 */
#include "tools/harness/ReleaseWindow.h"

#include <cmath>

#include "engine/core/Log.h"
#include "tools/harness/Harness.h"

namespace harness {

namespace {

bool Inside(float v, const ReleaseWindow& w) { return v >= w.low && v <= w.high; }

}  // namespace

bool HoldAndRelease(Harness& h, const Target& target, const ReleaseWindow& window, float timeout) {
    if (!window.value || window.low > window.high || window.lag < 0) {
        engine::LogError("Harness: HoldAndRelease: needs a value, low <= high and a lag of 0 or more (got {} .. {}, {})",
                         window.low, window.high, window.lag);
        return false;
    }
    if (!h.press(target)) return false;
    const float middle = 0.5f * (window.low + window.high);
    const int frames = std::max(1, static_cast<int>(std::ceil(timeout / h.config().frameSeconds)));
    std::optional<float> last;
    for (int i = 0; i < frames; ++i) {
        h.Step();
        const std::optional<float> v = window.value();
        if (!v) {
            // A gap forgets the last reading, so no change is measured across it; the next reading
            // counts as still.
            last.reset();
            continue;
        }
        const float change = last ? *v - *last : 0.0f;
        const float landing = *v + change * static_cast<float>(window.lag);
        if (Inside(landing, window)) {
            const float next = landing + change;
            // With a window of 10 to 20 and lag 1, readings 7 then 9 predict 11 now and 13 a frame
            // later, nearer the middle 15, so the hold goes on. Readings 8 then 11 predict 14 now
            // and 17 later, which is farther, so it releases.
            if (change == 0.0f || !Inside(next, window) || std::abs(next - middle) >= std::abs(landing - middle)) {
                h.release();
                return true;
            }
        } else if (last) {
            // Both predictions use the same change, so they lie one frame's movement apart: for 10
            // to 12 with lag 0, 8 then 15 counts as stepped over.
            const float before = *last + change * static_cast<float>(window.lag);
            const bool stepped = (before < window.low && landing > window.high) ||
                                 (before > window.high && landing < window.low);
            if (stepped) {
                h.release();
                engine::LogError("Harness: HoldAndRelease: the value of {} stepped over {} .. {} in one frame ({} to {})",
                                 target.Describe(), window.low, window.high, before, landing);
                return false;
            }
        }
        last = v;
    }
    h.release();
    engine::LogError("Harness: HoldAndRelease: {} was held {} s without its value landing in {} .. {}",
                     target.Describe(), timeout, window.low, window.high);
    return false;
}

}  // namespace harness
