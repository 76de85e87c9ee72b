/*
 * Turns queued pointer events into per-frame touch and mouse state. EarlyUpdate drops touches that
 * finished last frame, clears the one-frame marks, then applies the events held over from last
 * frame, followed by the newly queued ones. An event that would hide a press or release already
 * shown this frame goes into a Deferral and waits for the next, together with everything later
 * from the same finger or from the mouse. So a press and release queued together show as Began in
 * one frame and Ended in the next.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/FrameChanges.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace engine {

namespace {
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

void InputSystem::Queue(const InputEvent& event) {
    // SDL's later events for fingers that were down are stale once everything is cancelled.
    if (event.kind == InputEvent::Kind::CancelAll) sdl_.Reset();
    queue_.push_back(event);
}

void InputSystem::HandleSdlEvent(const SDL_Event& event) {
    if (auto e = sdl_.Translate(event)) Queue(*e);
}

void InputSystem::EarlyUpdate() {
    std::erase_if(touches_, Finished);
    for (auto& t : touches_) {
        t.deltaPosition = {0, 0};
        t.phase = TouchPhase::Stationary;
    }
    for (auto& b : mouse_) b.down = b.up = false;
    const Vector2 mouseBefore = mousePosition_;

    std::vector<InputEvent> events;
    events.swap(waiting_);
    // Held-over events are older, so they go first; a finger's release must not run before its own
    // press.
    events.insert(events.end(), queue_.begin(), queue_.end());
    queue_.clear();
    Deferral d;
    for (const auto& e : events) Apply(e, d);
    waiting_ = std::move(d.events);
    mouseDelta_ = mousePosition_ - mouseBefore;
    // Any pointer news, or a finger or button still down (a hold may drive what is shown).
    const bool held = std::any_of(mouse_.begin(), mouse_.end(), [](const auto& b) { return b.held; });
    if (!events.empty() || !touches_.empty() || held) FrameChanges::MarkCurrent();
}

PointerState InputSystem::primaryPointer() const {
    PointerState p;
    if (!touches_.empty()) {
        // Touches win over the mouse while any is listed. A finished first touch still answers,
        // with up set, so its release is reported before another finger takes its place.
        const Touch& t = touches_.front();
        p.down = t.phase == TouchPhase::Began;
        p.up = Finished(t);
        p.held = !p.up;
        p.position = t.position;
        p.fingerId = t.fingerId;
        p.isTouch = true;
        return p;
    }
    p.down = mouse_[0].down;
    p.held = mouse_[0].held;
    p.up = mouse_[0].up;
    p.position = mousePosition_;
    return p;
}

void InputSystem::Apply(const InputEvent& e, Deferral& d) {
    switch (e.kind) {
        case InputEvent::Kind::TouchDown:
        case InputEvent::Kind::TouchMove:
        case InputEvent::Kind::TouchUp:
        case InputEvent::Kind::TouchCancel: ApplyTouch(e, d); break;
        case InputEvent::Kind::MouseDown:
        case InputEvent::Kind::MouseMove:
        case InputEvent::Kind::MouseUp: ApplyMouse(e, d); break;
        case InputEvent::Kind::CancelAll: ApplyCancelAll(d); break;
    }
}

void InputSystem::ApplyTouch(const InputEvent& e, Deferral& d) {
    // One held-over event holds back the rest of that finger's, or a release could overtake the
    // move before it. Other fingers go on.
    if (FingerDeferred(e.id, d)) {
        DeferFinger(e, d);
        return;
    }
    Touch* t = FindTouch(e.id);
    switch (e.kind) {
        case InputEvent::Kind::TouchDown:
            if (t) {
                // Began: a second press this frame would hide the first; finished: the new touch
                // may only begin once the ended one has been reported.
                if (t->phase == TouchPhase::Began || Finished(*t)) DeferFinger(e, d);
                else MoveTouch(*t, e.position);  // its release was lost; carry on as a move
                return;
            }
            if (Contains(ignoredFingers_, e.id)) return;
            // A finger turned away stays ignored until it lifts, even if the tracked one ends
            // first. A finished touch does not block a new one.
            if (!multiTouch_ && std::any_of(touches_.begin(), touches_.end(), [](const Touch& x) { return !Finished(x); })) {
                ignoredFingers_.push_back(e.id);
                return;
            }
            BeginTouch(e);
            return;
        case InputEvent::Kind::TouchMove:
            if (!t || Finished(*t)) return;
            if (t->phase == TouchPhase::Began) DeferFinger(e, d);  // the press frame keeps the press point
            else MoveTouch(*t, e.position);
            return;
        default:  // up or cancel
            if (!t) {
                // Lifting ends the ignoring, so the finger's next press can begin a touch.
                std::erase(ignoredFingers_, e.id);
                return;
            }
            if (Finished(*t)) return;
            if (t->phase == TouchPhase::Began) DeferFinger(e, d);
            else EndTouch(*t, e, e.kind == InputEvent::Kind::TouchUp ? TouchPhase::Ended : TouchPhase::Canceled);
            return;
    }
}

void InputSystem::ApplyMouse(const InputEvent& e, Deferral& d) {
    mousePresent_ = true;
    // One flag covers all buttons and moves, since they share one position and must stay in order.
    if (d.mouse) {
        DeferMouse(e, d);
        return;
    }
    if (e.kind == InputEvent::Kind::MouseMove) {
        // The press and release frames keep the point where they happened.
        if (std::any_of(mouse_.begin(), mouse_.end(), [](const Button& b) { return b.down || b.up; })) DeferMouse(e, d);
        else mousePosition_ = e.position;
        return;
    }
    if (!Valid(e.id)) return;
    Button& b = mouse_[e.id];
    if (e.kind == InputEvent::Kind::MouseDown) {
        if (b.held) return;
        // Down, up, down queued together take three frames: the press, then the release, then this
        // second press.
        if (b.up) {
            DeferMouse(e, d);
            return;
        }
        b.held = b.down = true;
    } else {
        if (!b.held) return;
        if (b.down) {
            DeferMouse(e, d);
            return;
        }
        b.held = false;
        b.up = true;
    }
    // A release made by a cancel has no position; taking its zero point would throw the pointer to
    // the corner.
    if (e.hasPosition) mousePosition_ = e.position;
}

void InputSystem::ApplyCancelAll(Deferral& d) {
    ignoredFingers_.clear();
    // Collected in a list of its own because ApplyTouch may add to d.fingers while the cancels are
    // sent.
    std::vector<int> fingers;
    for (const auto& t : touches_)
        if (!Finished(t)) fingers.push_back(t.fingerId);
    for (int f : d.fingers)  // a touch still to begin from a deferred press is cancelled after it
        if (!Contains(fingers, f)) fingers.push_back(f);
    for (int f : fingers) ApplyTouch({InputEvent::Kind::TouchCancel, f, {0, 0}, false}, d);
    // With mouse events held over, a press may be among them, so every button gets a release
    // queued behind it; one that finds its button not held is ignored.
    for (int b = 0; b < kMouseButtons; ++b)
        if (d.mouse || mouse_[b].held) ApplyMouse({InputEvent::Kind::MouseUp, b, {0, 0}, false}, d);
}

void InputSystem::DeferFinger(const InputEvent& e, Deferral& d) {
    d.events.push_back(e);
    if (!Contains(d.fingers, e.id)) d.fingers.push_back(e.id);
}

void InputSystem::DeferMouse(const InputEvent& e, Deferral& d) {
    d.events.push_back(e);
    d.mouse = true;
}

bool InputSystem::FingerDeferred(int id, const Deferral& d) { return Contains(d.fingers, id); }

Touch* InputSystem::FindTouch(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void InputSystem::BeginTouch(const InputEvent& e) {
    Touch t;
    t.fingerId = e.id;
    t.position = e.position;
    t.phase = TouchPhase::Began;
    const double now = Time::unscaledTimeAsDouble();
    const float radius = kMultiTapRadiusInches * Screen::dpi();
    // Measured from where and when the last ended touch lifted to this press. Close enough in
    // both, a press after a touch with count 1 gets 2, and the next gets 3.
    const bool nextTap = now - lastTap_.time <= kMultiTapSeconds && glm::distance(e.position, lastTap_.position) <= radius;
    t.tapCount = nextTap ? lastTap_.count + 1 : 1;
    touches_.push_back(t);
}

void InputSystem::EndTouch(Touch& t, const InputEvent& e, TouchPhase phase) {
    // Moving may set the phase to Moved, so the final phase must be written after it.
    if (e.hasPosition) MoveTouch(t, e.position);
    t.phase = phase;
    // A cancelled touch is not recorded, so it never counts as a tap to build on.
    if (phase == TouchPhase::Ended) lastTap_ = {Time::unscaledTimeAsDouble(), t.position, t.tapCount};
}

void InputSystem::MoveTouch(Touch& t, Vector2 to) {
    if (to == t.position) return;
    // Adds up over the frame: moves from x 0 to 5 and then to 8 give a delta of 8.
    t.deltaPosition += to - t.position;
    t.position = to;
    t.phase = TouchPhase::Moved;
}

}  // namespace engine
