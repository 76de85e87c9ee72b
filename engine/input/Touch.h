#pragma once
#include "engine/core/Math.h"

namespace engine {

/// Where a touch is in its life. Ended and Canceled are reported for exactly one frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen, as seen this frame.
struct Touch {
    /// Stable for the whole touch; small integers, reused after the finger lifts.
    int fingerId = -1;
    /// Screen pixels, origin bottom-left.
    Vector2 position{0, 0};
    /// Pixels moved since the previous frame.
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Canceled;
    /// 1 for a single tap, 2 for a quick second tap near the first, and so on.
    int tapCount = 0;
};

/// The primary pointer this frame: the first touch when there is one, else the left mouse button.
struct PointerState {
    /// Pressed this frame.
    bool down = false;
    /// Pressed now (true on the press frame too, false on the release frame).
    bool held = false;
    /// Released or cancelled this frame.
    bool up = false;
    /// Screen pixels, origin bottom-left.
    Vector2 position{0, 0};
    /// The touch's finger id, or -1 for the mouse.
    int fingerId = -1;
    bool isTouch = false;
};

}  // namespace engine
