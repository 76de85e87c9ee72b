#pragma once
// The timing levels' hold: the finger stays on a piece while a value of the level (a fill level,
// an angle, a position) moves, and lets go when that value lands in a window. The value is only
// read; the solver acts through when it lifts the finger, as a player does.
#include <functional>
#include <optional>

#include "tools/harness/Target.h"

namespace harness {

class Harness;

/// A value the level keeps and the window a release must land it in.
struct ReleaseWindow {
    /// Read after each held frame; nothing while the level has no such value (never lands).
    std::function<std::optional<float>()> value;
    /// The window, in the value's own unit; low <= high.
    float low = 0.0f;
    float high = 0.0f;
    /// Frames the value goes on moving after the release is queued before the level stops it:
    /// 0 when it stops on the release frame, 1 when it moves once more in that frame.
    int lag = 0;
};

/// Presses the target and holds it, reading the value after each held frame; lets go on the
/// first frame whose value, carried on by its last change for `lag` frames, lies in the window,
/// unless the next frame would bring it nearer the window's middle. A still value (the app
/// paused, the level waiting) keeps the finger down. False, with the finger lifted and one
/// logged error, when the value steps over the window in one frame or `timeout` seconds pass.
bool HoldAndRelease(Harness& h, const Target& target, const ReleaseWindow& window, float timeout);

/// Reads a float member of a level object each time (nothing when the object is gone).
template <typename T>
std::function<std::optional<float>()> ValueOf(const T* object, float T::*member) {
    return [object, member]() -> std::optional<float> {
        if (!object) return std::nullopt;
        return object->*member;
    };
}

}  // namespace harness
