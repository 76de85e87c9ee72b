/*
 * Looks up the current engine's InputSystem on each call and scales one component of the pointer
 * movement it finds, so no state is kept here.
 */
#include "engine/input/PointerAxis.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"

namespace engine {

namespace {

/// The primary pointer's movement this frame, pixels; none without an engine.
Vector2 PointerDelta() {
    Engine* e = Engine::current();
    const InputSystem* s = e ? e->FindSystem<InputSystem>() : nullptr;
    if (!s) return {0, 0};
    // Any listed touch hides the mouse, even a touch that did not move.
    if (!s->touches().empty()) return s->touches().front().deltaPosition;
    return s->mouseDelta();
}

}  // namespace

float GetPointerAxis(std::string_view name) {
    // A 12 pixel move to the right reads 12 * 0.1 = 1.2.
    if (name == "Mouse X") return PointerDelta().x * kPointerAxisSensitivity;
    if (name == "Mouse Y") return PointerDelta().y * kPointerAxisSensitivity;
    LogError("GetPointerAxis: no pointer axis named \"{}\"", name);
    return 0.0f;
}

}  // namespace engine
