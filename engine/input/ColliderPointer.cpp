/*
 * Turns the primary pointer's state into mouse-style callbacks on the behaviours of the object
 * under it. Each EarlyUpdate first finishes or continues a held press, then looks for a new one,
 * picking a collider by a ray through the camera. The pressed collider and its object are kept
 * between frames, so a press is followed to its end even when the pointer has moved off them.
 */
#include "engine/input/ColliderPointer.h"

#include <exception>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"

namespace engine {

ColliderPointer& ColliderPointer::Install(Engine& engine) {
    engine.GetSystem<InputSystem>();  // first, so its EarlyUpdate runs before ours
    return engine.GetSystem<ColliderPointer>();
}

Camera* ColliderPointer::camera() const {
    if (Camera* c = camera_.get(); c && c->isActiveAndEnabled()) return c;
    return Camera::main();
}

Collider2D* ColliderPointer::Pick(const Camera& camera, Vector2 screen) const {
    const int mask = camera.cullingMask & LayerMask::DefaultRaycastLayers;
    const RaycastHit2D hit = Physics2D::GetRayIntersection(camera.ScreenPointToRay(screen), Physics2D::kInfinity, mask);
    return hit.collider.get();
}

void ColliderPointer::Send(GameObject* target, void (IPointerCallbacks::*callback)(), const char* name) {
    if (!target) return;
    // Receivers are gathered as Refs before the first call, because a callback may destroy or
    // disable a behaviour further down the list; each is checked again just before its turn.
    std::vector<Ref<Behaviour>> receivers;
    for (Behaviour* b : target->GetComponents<Behaviour>())
        if (dynamic_cast<IPointerCallbacks*>(b)) receivers.emplace_back(b);
    for (auto& ref : receivers) {
        Behaviour* b = ref.get();
        if (!b || !b->isActiveAndEnabled()) continue;
        try {
            (dynamic_cast<IPointerCallbacks*>(b)->*callback)();
        } catch (const std::exception& e) {
            LogError("Exception in {}.{} on '{}': {}", b->type().name, name, target->name, e.what());
        } catch (...) {
            LogError("Unknown exception in {}.{} on '{}'", b->type().name, name, target->name);
        }
    }
}

void ColliderPointer::EarlyUpdate() {
    Engine* engine = Engine::current();
    const InputSystem* input = engine ? engine->FindSystem<InputSystem>() : nullptr;
    if (!input) return;
    const PointerState p = input->primaryPointer();

    // When a new press arrives while one is held, the old press ends here and control goes on to
    // the press code below, so one frame can send both OnMouseUp and OnMouseDown.
    if (holding_ && (!p.held || p.down)) {
        // Released (or a new press replaced the old one without a release between).
        holding_ = false;
        GameObject* target = pressedObject_.get();
        Collider2D* was = pressed_.get();
        // Cleared before the callbacks, so pressed() reads null inside OnMouseUp.
        pressed_.reset();
        pressedObject_.reset();
        Send(target, &IPointerCallbacks::OnMouseUp, "OnMouseUp");
        if (target && was) {
            const Camera* cam = camera();
            if (cam && Pick(*cam, p.position) == was) Send(target, &IPointerCallbacks::OnMouseUpAsButton, "OnMouseUpAsButton");
        }
    } else if (holding_) {
        if (pressedObject_) Send(pressedObject_.get(), &IPointerCallbacks::OnMouseDrag, "OnMouseDrag");
        else holding_ = false;
        return;
    }

    if (!p.down || (pressGate_ && pressGate_())) return;
    const Camera* cam = camera();
    if (!cam) return;
    Collider2D* hit = Pick(*cam, p.position);
    if (!hit) return;
    // Stored before sending, so OnMouseDown can already read pressed().
    pressed_ = hit;
    pressedObject_ = hit->gameObject();
    holding_ = true;
    Send(hit->gameObject(), &IPointerCallbacks::OnMouseDown, "OnMouseDown");
}

}  // namespace engine
