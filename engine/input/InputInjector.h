#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Engine;

/// Drives one pointer (a finger, or the left mouse button) through whole gestures for tests and
/// tools. Every call queues one event and steps the engine one frame, so each phase is seen by a
/// frame of its own: Press gives Began, moves give Moved, Release gives Ended.
class InputInjector {
public:
    enum class Device { Touch, Mouse };

    /// `dt` is the frame time in seconds used for every step.
    explicit InputInjector(Engine& engine, Device device = Device::Touch, int fingerId = 0, float dt = 1.0f / 60.0f);

    /// Puts the pointer down at a screen point (pixels, origin bottom-left) and steps a frame.
    void Press(Vector2 screen);
    /// Moves the held pointer to a screen point and steps a frame.
    void MoveTo(Vector2 screen);
    /// Moves the held pointer from where it is through `points`, spread evenly by path length
    /// over `frames` frames (at least 1), the last frame exactly on the last point.
    void DragAlong(const std::vector<Vector2>& points, int frames);
    /// Lifts the pointer where it is and steps a frame.
    void Release();
    /// Press, then Release.
    void Tap(Vector2 screen);
    /// Press at `from`, drag to `to` over `frames` frames, Release.
    void Drag(Vector2 from, Vector2 to, int frames);

    /// The same with world points, placed on the screen through `camera`.
    void Press(const Camera& camera, Vector3 world);
    void MoveTo(const Camera& camera, Vector3 world);
    void DragAlong(const Camera& camera, const std::vector<Vector3>& points, int frames);
    void Tap(const Camera& camera, Vector3 world);
    void Drag(const Camera& camera, Vector3 from, Vector3 to, int frames);

    bool pressed() const { return pressed_; }
    /// Where the pointer was last put, screen pixels.
    Vector2 position() const { return position_; }

private:
    void SendDown(Vector2 p);
    void SendMove(Vector2 p);
    void SendUp(Vector2 p);

    Engine& engine_;
    Device device_;
    int fingerId_;
    float dt_;
    bool pressed_ = false;
    Vector2 position_{0, 0};
};

}  // namespace engine
