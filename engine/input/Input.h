#pragma once
#include "engine/core/Math.h"
#include "engine/input/Touch.h"

union SDL_Event;

namespace engine {

class Camera;

/// Static access to the current engine's pointer input (touches, mouse, primary pointer).
/// State changes once per frame, at the start of Engine::Step; events fed in between (from SDL or
/// injected) take effect then. Without a current engine queries read as nothing pressed.
class Input {
public:
    // ---- touches ----
    /// Touches this frame, including those that ended or were cancelled this frame.
    static int touchCount();
    /// The touch at `index` in the order fingers went down; out of range logs an error and gives
    /// a default touch (finger id -1).
    static Touch GetTouch(int index);
    /// Off: while one finger is tracked, other fingers that go down are ignored until they lift.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // ---- mouse (0 left, 1 right, 2 middle) ----
    /// Pressed this frame.
    static bool GetMouseButtonDown(int button);
    /// Held now, the press frame included.
    static bool GetMouseButton(int button);
    /// Released this frame.
    static bool GetMouseButtonUp(int button);
    /// Screen pixels, origin bottom-left, z 0.
    static Vector3 mousePosition();
    /// True once a mouse has been seen.
    static bool mousePresent();

    /// The first touch when there is one, else the left mouse button.
    static PointerState PrimaryPointer();

    // ---- from the app ----
    /// Feeds one SDL event (touch, mouse, window focus); other events are ignored.
    static void HandleSdlEvent(const SDL_Event& event);
    /// Next frame every touch ends as Canceled and held mouse buttons release (focus loss, pause).
    static void CancelAll();
    /// Losing focus cancels everything.
    static void OnFocusChanged(bool focused);

    // ---- injection (tests, tools); screen pixels, origin bottom-left ----
    static void InjectTouchDown(int fingerId, Vector2 screen);
    static void InjectTouchMove(int fingerId, Vector2 screen);
    static void InjectTouchUp(int fingerId, Vector2 screen);
    static void InjectMouseDown(int button, Vector2 screen);
    static void InjectMouseMove(Vector2 screen);
    static void InjectMouseUp(int button, Vector2 screen);
    /// The same at a world point, placed on the screen through `camera`.
    static void InjectTouchDown(int fingerId, Vector3 world, const Camera& camera);
    static void InjectTouchMove(int fingerId, Vector3 world, const Camera& camera);
    static void InjectTouchUp(int fingerId, Vector3 world, const Camera& camera);
    static void InjectMouseDown(int button, Vector3 world, const Camera& camera);
    static void InjectMouseMove(Vector3 world, const Camera& camera);
    static void InjectMouseUp(int button, Vector3 world, const Camera& camera);
};

}  // namespace engine
