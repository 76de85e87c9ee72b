#pragma once
#include <array>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputEvent.h"
#include "engine/input/SdlInputTranslator.h"
#include "engine/input/Touch.h"

namespace engine {

/// Per-engine pointer state. Events queue up between frames; EarlyUpdate applies them in order
/// and works out this frame's touches, mouse buttons and primary pointer.
///
/// No press is lost: an event that would hide another phase of the same pointer this frame (a
/// release or move of a touch that began this frame, a new touch on a finger id that ended this
/// frame, a mouse release after a press in the same frame) waits for the next frame, together with
/// every later event of that pointer. Reach it through engine::Input.
class InputSystem : public EngineSystem {
public:
    /// Mouse buttons tracked: 0 left, 1 right, 2 middle.
    static constexpr int kMouseButtons = 3;
    /// A new touch within this many unscaled seconds of a tap's end counts as the next tap.
    static constexpr float kMultiTapSeconds = 0.5f;
    /// ... and within this distance of it, in inches (times Screen::dpi() for pixels).
    static constexpr float kMultiTapRadiusInches = 0.25f;

    /// Queues an event for the next frame's input pass.
    void Queue(const InputEvent& event);
    /// Translates and queues one SDL event.
    void HandleSdlEvent(const SDL_Event& event);

    void EarlyUpdate() override;

    /// This frame's touches, in the order their fingers went down.
    const std::vector<Touch>& touches() const { return touches_; }
    bool mouseButton(int button) const { return Valid(button) && mouse_[button].held; }
    bool mouseButtonDown(int button) const { return Valid(button) && mouse_[button].down; }
    bool mouseButtonUp(int button) const { return Valid(button) && mouse_[button].up; }
    Vector2 mousePosition() const { return mousePosition_; }
    /// Screen pixels the mouse moved this frame.
    Vector2 mouseDelta() const { return mouseDelta_; }
    /// True once a mouse event has been seen.
    bool mousePresent() const { return mousePresent_; }
    PointerState primaryPointer() const;

    bool multiTouchEnabled() const { return multiTouch_; }
    /// Off: a finger that goes down while another touch is tracked is ignored until it lifts.
    void SetMultiTouchEnabled(bool enabled) { multiTouch_ = enabled; }

private:
    struct Button {
        bool held = false, down = false, up = false;
    };
    /// Per-pass bookkeeping of the pointers whose events wait for the next frame.
    struct Deferral {
        std::vector<InputEvent> events;
        std::vector<int> fingers;
        bool mouse = false;
    };
    static bool Valid(int button) { return button >= 0 && button < kMouseButtons; }
    static bool Finished(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

    void Apply(const InputEvent& e, Deferral& d);
    void ApplyTouch(const InputEvent& e, Deferral& d);
    void ApplyMouse(const InputEvent& e, Deferral& d);
    void ApplyCancelAll(Deferral& d);
    static void DeferFinger(const InputEvent& e, Deferral& d);
    static void DeferMouse(const InputEvent& e, Deferral& d);
    static bool FingerDeferred(int id, const Deferral& d);
    Touch* FindTouch(int fingerId);
    void BeginTouch(const InputEvent& e);
    void EndTouch(Touch& t, const InputEvent& e, TouchPhase phase);
    static void MoveTouch(Touch& t, Vector2 to);

    std::vector<InputEvent> queue_;
    std::vector<InputEvent> waiting_;  // deferred by the last pass; they go first
    std::vector<Touch> touches_;
    std::vector<int> ignoredFingers_;  // down while multi-touch was off and another was tracked
    std::array<Button, kMouseButtons> mouse_{};
    Vector2 mousePosition_{0, 0};
    Vector2 mouseDelta_{0, 0};
    bool mousePresent_ = false;
    bool multiTouch_ = true;
    SdlInputTranslator sdl_;

    struct LastTap {
        double time = -1e9;  // unscaled seconds
        Vector2 position{0, 0};
        int count = 0;
    } lastTap_;
};

}  // namespace engine
