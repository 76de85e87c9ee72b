#pragma once
#include "engine/core/Math.h"

namespace engine {

/// One raw pointer event waiting for the next frame's input pass (from SDL or injected).
struct InputEvent {
    enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseDown, MouseMove, MouseUp, CancelAll };
    Kind kind = Kind::CancelAll;
    /// Finger id for touch events, button (0 left, 1 right, 2 middle) for mouse buttons.
    int id = 0;
    /// Screen pixels, origin bottom-left; ignored when hasPosition is false.
    Vector2 position{0, 0};
    bool hasPosition = true;
};

}  // namespace engine
