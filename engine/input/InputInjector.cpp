/*
 * Plays scripted gestures by sending single events through Input and stepping the engine once
 * after each. Gestures are built from Press, MoveTo and Release, which share the pressed flag and
 * the last position: a press must come first, and calls out of order are logged and ignored. Calls
 * with world points project them to the screen and go on to the same methods.
 */
#include "engine/input/InputInjector.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {
Vector2 OnScreen(const Camera& camera, Vector3 world) { return Vector2(camera.WorldToScreenPoint(world)); }
}  // namespace

// A zero, negative or NaN dt fails the comparison and becomes 1/60 s.
InputInjector::InputInjector(Engine& engine, Device device, int fingerId, float dt)
    : engine_(engine), device_(device), fingerId_(fingerId), dt_(dt > 0.0f ? dt : 1.0f / 60.0f) {}

void InputInjector::SendDown(Vector2 p) {
    if (device_ == Device::Touch) Input::InjectTouchDown(fingerId_, p);
    else Input::InjectMouseDown(0, p);
}

void InputInjector::SendMove(Vector2 p) {
    if (device_ == Device::Touch) Input::InjectTouchMove(fingerId_, p);
    else Input::InjectMouseMove(p);
}

void InputInjector::SendUp(Vector2 p) {
    if (device_ == Device::Touch) Input::InjectTouchUp(fingerId_, p);
    else Input::InjectMouseUp(0, p);
}

void InputInjector::Press(Vector2 screen) {
    if (pressed_) {
        LogError("InputInjector: Press while already pressed; ignored");
        return;
    }
    // State is set before the step, so code run by that frame already sees the new pressed() and
    // position().
    pressed_ = true;
    position_ = screen;
    SendDown(screen);
    engine_.Step(dt_);
}

void InputInjector::MoveTo(Vector2 screen) {
    if (!pressed_) {
        LogError("InputInjector: MoveTo without a press; ignored");
        return;
    }
    position_ = screen;
    SendMove(screen);
    engine_.Step(dt_);
}

void InputInjector::DragAlong(const std::vector<Vector2>& points, int frames) {
    if (!pressed_) {
        LogError("InputInjector: DragAlong without a press; ignored");
        return;
    }
    if (points.empty()) return;
    if (frames < 1) frames = 1;
    // Starting from the current position makes the first leg count toward the length. Held at
    // (0,0) with points (10,0) and (10,30) over 4 frames, the total is 40, the targets are 10, 20
    // and 30, and the pointer visits (10,0), (10,10), (10,20) and last (10,30).
    std::vector<Vector2> path{position_};
    path.insert(path.end(), points.begin(), points.end());
    float total = 0.0f;
    for (size_t i = 1; i < path.size(); ++i) total += glm::distance(path[i - 1], path[i]);
    size_t segment = 1;
    float walked = 0.0f;  // path length before `segment`
    for (int f = 1; f <= frames; ++f) {
        Vector2 p = path.back();
        // The last frame takes the end point itself, so rounding cannot miss it; a path of zero
        // length does so on each frame.
        if (f < frames && total > 0.0f) {
            const float target = total * static_cast<float>(f) / static_cast<float>(frames);
            // Resumes from the previous frame's segment, as targets only grow; the bound keeps
            // rounding from running past the last one.
            while (segment + 1 < path.size() && walked + glm::distance(path[segment - 1], path[segment]) < target) {
                walked += glm::distance(path[segment - 1], path[segment]);
                ++segment;
            }
            const float len = glm::distance(path[segment - 1], path[segment]);
            // A repeated point gives a segment of zero length, which would divide by zero; its end
            // is used instead.
            const float t = len > 0.0f ? math::Clamp01((target - walked) / len) : 1.0f;
            p = path[segment - 1] + (path[segment] - path[segment - 1]) * t;
        }
        MoveTo(p);
    }
}

void InputInjector::Release() {
    if (!pressed_) {
        LogError("InputInjector: Release without a press; ignored");
        return;
    }
    pressed_ = false;
    SendUp(position_);
    engine_.Step(dt_);
}

void InputInjector::Tap(Vector2 screen) {
    Press(screen);
    Release();
}

void InputInjector::Drag(Vector2 from, Vector2 to, int frames) {
    Press(from);
    DragAlong({to}, frames);
    Release();
}

void InputInjector::Press(const Camera& camera, Vector3 world) { Press(OnScreen(camera, world)); }
void InputInjector::MoveTo(const Camera& camera, Vector3 world) { MoveTo(OnScreen(camera, world)); }

void InputInjector::DragAlong(const Camera& camera, const std::vector<Vector3>& points, int frames) {
    std::vector<Vector2> screen;
    screen.reserve(points.size());
    // All points are projected before the first step, so a camera that follows the drag does not
    // bend the path.
    for (const auto& p : points) screen.push_back(OnScreen(camera, p));
    DragAlong(screen, frames);
}

void InputInjector::Tap(const Camera& camera, Vector3 world) { Tap(OnScreen(camera, world)); }

void InputInjector::Drag(const Camera& camera, Vector3 from, Vector3 to, int frames) {
    Drag(OnScreen(camera, from), OnScreen(camera, to), frames);
}

}  // namespace engine
