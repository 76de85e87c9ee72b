#pragma once
// Runs a component callback so that nothing it throws leaves the engine: the failure is logged,
// the step skipped, and the frame goes on.
#include <exception>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::detail {

template <typename F>
void Guarded(const char* what, Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogError("Exception in {}.{} on '{}': {}", c->type().name, what, c->gameObject()->name, e.what());
    } catch (...) {
        LogError("Unknown exception in {}.{} on '{}'", c->type().name, what, c->gameObject()->name);
    }
}

}  // namespace engine::detail
