/*
 * Runs the enable and disable callbacks of a component and owns the coroutines started on it. The
 * enabled_ flag is the wish, while enabledState_ records whether the component is active in
 * effect; callbacks follow changes of the second. Each routine's state is shared between this
 * list, the engine and the returned handle, and stopping goes through that state.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"

namespace engine {

Behaviour::~Behaviour() { StopAllCoroutines(); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    GameObject* go = gameObject();
    // On an inactive object only the flag changes; no callback runs.
    if (!go || !go->activeInHierarchy()) return;
    Engine* e = Engine::current();
    if (value && !enabledState_) {
        if (!awoken_) {
            awoken_ = true;
            detail::Guarded("Awake", this, [&] { Awake(); });
        }
        // Set before the callback, so OnEnable already sees isActiveAndEnabled as true and may
        // disable the component again.
        enabledState_ = true;
        if (e) e->OnBehaviourEnabledStateChanged(this, true);
        detail::Guarded("OnEnable", this, [&] { OnEnable(); });
    } else if (!value && enabledState_) {
        enabledState_ = false;
        if (e) e->OnBehaviourEnabledStateChanged(this, false);
        detail::Guarded("OnDisable", this, [&] { OnDisable(); });
    }
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    Engine* e = Engine::current();
    if (!e || !gameObject() || !gameObject()->activeInHierarchy()) {
        LogError("Coroutine couldn't be started because the game object '{}' is inactive!",
                 gameObject() ? gameObject()->name : std::string("?"));
        return {};
    }
    // Finished routines are dropped here, so the list does not grow with every start.
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->done; });
    auto state = std::make_shared<RoutineState>();
    auto h = routine.Release();
    h.promise().state = state.get();
    state->root = h;
    state->current = h;
    state->owner = lifeToken();
    state->ownerBehaviour = this;
    // Listed before its first step, so a routine that calls StopAllCoroutines is itself found.
    routines_.push_back(state);
    e->RegisterRoutine(state);
    state->running = true;
    h.resume();
    state->running = false;
    // A stop requested during the first step is carried out now that the routine has returned
    // control.
    if (state->stopRequested && !state->done) state->Stop();
    return Coroutine(state);
}

void Behaviour::StopCoroutine(const Coroutine& handle) {
    auto s = handle.state();
    // Handles that are empty or belong to another behaviour are ignored.
    if (!s || s->ownerBehaviour != this) return;
    s->Stop();
}

bool Behaviour::hasRunningRoutines() const {
    for (const auto& state : routines_)
        if (state && !state->done) return true;
    return false;
}

void Behaviour::StopAllCoroutines() {
    // The list is moved out first, so anything Stop sets off that touches routines_ cannot disturb
    // this loop.
    auto list = std::move(routines_);
    routines_.clear();
    for (auto& s : list) s->Stop();
}

}  // namespace engine
