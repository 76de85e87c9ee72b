#pragma once
// Sending pointer events to handler interfaces. Handlers are components of an object that
// implement the interface; behaviours must be enabled and their object active. A throwing handler
// is logged and the other handlers still run.
#include <exception>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/EventInterfaces.h"

namespace engine::ExecuteEvents {

namespace detail {
/// A component that may receive events now.
inline bool Listening(Component* c) {
    if (!c->gameObject()->activeInHierarchy()) return false;
    if (auto* b = dynamic_cast<Behaviour*>(c)) return b->isActiveAndEnabled();
    return true;
}
}  // namespace detail

/// True when `go` has a listening handler of interface I.
template <typename I>
bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (Component* c : go->components())
        if (dynamic_cast<I*>(c) && detail::Listening(c)) return true;
    return false;
}

/// Calls `fn` on every listening handler of interface I on `go` (in component order); true when
/// there was at least one.
template <typename I>
bool Execute(GameObject* go, PointerEventData& data, void (I::*fn)(PointerEventData&)) {
    if (!go || !go->activeInHierarchy()) return false;
    bool any = false;
    for (Component* c : go->components()) {
        auto* h = dynamic_cast<I*>(c);
        if (!h || !detail::Listening(c)) continue;
        any = true;
        try {
            (h->*fn)(data);
        } catch (const std::exception& e) {
            LogError("pointer handler on '{}' threw: {}", go->name, e.what());
        } catch (...) {
            LogError("pointer handler on '{}' threw an unknown exception", go->name);
        }
    }
    return any;
}

/// The first object from `root` up through its parents with a handler of interface I, or null.
template <typename I>
GameObject* GetEventHandler(GameObject* root) {
    for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
        if (CanHandle<I>(t->gameObject())) return t->gameObject();
    return nullptr;
}

/// Sends the event to the first handler from `root` upwards; returns that object, or null.
template <typename I>
GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& data, void (I::*fn)(PointerEventData&)) {
    GameObject* target = GetEventHandler<I>(root);
    if (target) Execute<I>(target, data, fn);
    return target;
}

}  // namespace engine::ExecuteEvents
