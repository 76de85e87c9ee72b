/*
 * Exposes the empty PlaySnakeSound hook to the schema, so it can be reached by name.
 */
#include "framework/start/LoadingEvents.h"

#include "engine/data/Schema.h"

namespace Velmora::Core {

void LoadingEvents::Describe(engine::Schema<LoadingEvents>& s) {
    s.Base<engine::Behaviour>();
    s.Method("PlaySnakeSound", &LoadingEvents::PlaySnakeSound);
}

}  // namespace Velmora::Core
