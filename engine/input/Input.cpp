/*
 * Forwards static calls to the InputSystem of the current engine. Queries look the system up
 * without creating it and fall back to defaults, while calls that change or feed input create it
 * on first use and log an error when no engine is current. Injected events and cancels only join
 * the system's queue, so a query made right after one still shows the old state.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

/// The current engine's input, created on first use; null (logged) without an engine.
InputSystem* System(const char* caller) {
    if (Engine* e = Engine::current()) return &e->GetSystem<InputSystem>();
    if (caller) LogError("Input::{} called without a running engine; ignored", caller);
    return nullptr;
}

/// For queries: no engine reads as no input, without a log line.
const InputSystem* Reader() {
    Engine* e = Engine::current();
    return e ? e->FindSystem<InputSystem>() : nullptr;
}

void Send(const char* caller, InputEvent::Kind kind, int id, Vector2 position) {
    // The final true marks the position as valid, so a press or release also places the pointer.
    if (InputSystem* s = System(caller)) s->Queue({kind, id, position, true});
}

Vector2 OnScreen(const Camera& camera, Vector3 world) { return Vector2(camera.WorldToScreenPoint(world)); }

}  // namespace

int Input::touchCount() {
    const InputSystem* s = Reader();
    return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
    const InputSystem* s = Reader();
    const int count = s ? static_cast<int>(s->touches().size()) : 0;
    // Without an engine or input system the count is 0, so even index 0 is an error.
    if (index < 0 || index >= count) {
        LogError("Input::GetTouch({}) is out of range: {} touch(es) this frame", index, count);
        return Touch{};
    }
    return s->touches()[index];
}

bool Input::multiTouchEnabled() {
    const InputSystem* s = Reader();
    // Until a system exists, multi-touch reads as on.
    return s ? s->multiTouchEnabled() : true;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    // Creates the system if needed, so a setting made before the first event is kept.
    if (InputSystem* s = System("SetMultiTouchEnabled")) s->SetMultiTouchEnabled(enabled);
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = Reader();
    return s && s->mouseButtonDown(button);
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = Reader();
    return s && s->mouseButton(button);
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = Reader();
    return s && s->mouseButtonUp(button);
}

Vector3 Input::mousePosition() {
    const InputSystem* s = Reader();
    return s ? Vector3(s->mousePosition(), 0.0f) : Vector3(0.0f);
}

bool Input::mousePresent() {
    const InputSystem* s = Reader();
    return s && s->mousePresent();
}

PointerState Input::PrimaryPointer() {
    const InputSystem* s = Reader();
    return s ? s->primaryPointer() : PointerState{};
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    if (InputSystem* s = System("HandleSdlEvent")) s->HandleSdlEvent(event);
}

void Input::CancelAll() {
    // The id and position are fillers: the system works out for itself which fingers and buttons
    // to release.
    if (InputSystem* s = System("CancelAll")) s->Queue({InputEvent::Kind::CancelAll, 0, {0, 0}, false});
}

void Input::OnFocusChanged(bool focused) {
    // Regaining focus restores nothing; touches cancelled by the loss stay cancelled.
    if (!focused) CancelAll();
}

void Input::InjectTouchDown(int fingerId, Vector2 screen) { Send("InjectTouchDown", InputEvent::Kind::TouchDown, fingerId, screen); }
void Input::InjectTouchMove(int fingerId, Vector2 screen) { Send("InjectTouchMove", InputEvent::Kind::TouchMove, fingerId, screen); }
void Input::InjectTouchUp(int fingerId, Vector2 screen) { Send("InjectTouchUp", InputEvent::Kind::TouchUp, fingerId, screen); }
void Input::InjectMouseDown(int button, Vector2 screen) { Send("InjectMouseDown", InputEvent::Kind::MouseDown, button, screen); }
// A move belongs to no button, so the id is 0 and goes unread.
void Input::InjectMouseMove(Vector2 screen) { Send("InjectMouseMove", InputEvent::Kind::MouseMove, 0, screen); }
void Input::InjectMouseUp(int button, Vector2 screen) { Send("InjectMouseUp", InputEvent::Kind::MouseUp, button, screen); }

// World points are projected at the call, not when the frame applies the event, so a camera that
// moves in between does not shift them.
void Input::InjectTouchDown(int fingerId, Vector3 world, const Camera& camera) { InjectTouchDown(fingerId, OnScreen(camera, world)); }
void Input::InjectTouchMove(int fingerId, Vector3 world, const Camera& camera) { InjectTouchMove(fingerId, OnScreen(camera, world)); }
void Input::InjectTouchUp(int fingerId, Vector3 world, const Camera& camera) { InjectTouchUp(fingerId, OnScreen(camera, world)); }
void Input::InjectMouseDown(int button, Vector3 world, const Camera& camera) { InjectMouseDown(button, OnScreen(camera, world)); }
void Input::InjectMouseMove(Vector3 world, const Camera& camera) { InjectMouseMove(OnScreen(camera, world)); }
void Input::InjectMouseUp(int button, Vector3 world, const Camera& camera) { InjectMouseUp(button, OnScreen(camera, world)); }

}  // namespace engine
