/*
 * Lets callers without an Engine pointer raise the running engine's counter.
 */
#include "engine/core/FrameChanges.h"

#include "engine/core/Engine.h"

namespace engine {

void FrameChanges::MarkCurrent() {
    if (Engine* e = Engine::current()) e->changes().Mark();
}

}  // namespace engine
