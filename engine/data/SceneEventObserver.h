#pragma once
#include "engine/core/Engine.h"
#include "engine/core/Event.h"

namespace engine {

class SceneEvent;

/// Per-engine hook that sees every SceneEvent raise, just before its listeners run, so tests and
/// tools can record them. Raises are observed only once the system exists (GetSystem creates it).
class SceneEventObserver : public EngineSystem {
public:
    /// Raised with the event being invoked.
    Event<const SceneEvent&> raised;
};

}  // namespace engine
