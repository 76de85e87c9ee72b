#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

/// Whether the player has the app in front or has switched away.
enum class AppState { Foreground, Background };

/// "Foreground" or "Background".
const char* ToString(AppState state);

/// Per-engine foreground/background state, fed by Application::NotifyPause. Reach it through
/// AppStateNotifications.
class AppStateSystem : public EngineSystem {
public:
    /// Raised on each change of state only (two pauses in a row raise once).
    Event<AppState> changed;
    AppState state() const { return state_; }
    /// The app went to the background (true) or came back (false).
    void OnPause(bool paused);

private:
    AppState state_ = AppState::Foreground;
};

/// Foreground and background notifications as game code subscribes to them.
class AppStateNotifications {
public:
    /// The current engine's notification, or null without an engine.
    static Event<AppState>* changed();
    /// The current state (Foreground without an engine).
    static AppState current();
};

}  // namespace engine
