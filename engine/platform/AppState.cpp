/*
 * Turns pause calls into change events. A repeated value returns early, and the new state is
 * stored before the event goes out, so a listener that asks for the current state already sees it.
 */
#include "engine/platform/AppState.h"

namespace engine {

const char* ToString(AppState state) { return state == AppState::Foreground ? "Foreground" : "Background"; }

void AppStateSystem::OnPause(bool paused) {
    const AppState next = paused ? AppState::Background : AppState::Foreground;
    if (next == state_) return;
    state_ = next;
    changed.Raise(next);
}

Event<AppState>* AppStateNotifications::changed() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<AppStateSystem>().changed : nullptr;
}

AppState AppStateNotifications::current() {
    Engine* e = Engine::current();
    AppStateSystem* s = e ? e->FindSystem<AppStateSystem>() : nullptr;
    return s ? s->state() : AppState::Foreground;
}

}  // namespace engine
