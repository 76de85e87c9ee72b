#pragma once
// A failed attempt: input stops at once and, after a delay of unscaled time, the active scene is
// loaded again by its build index, so the gameplay controller builds the same level anew. The
// delayed call is tied to the level object: leaving the scene first (Home, Next, Skip) drops it.
#include "engine/tween/TweenHandle.h"

namespace engine { class Component; }

namespace Velmora::Trickset::Common {

/// Sets GameBase::isInputDisabled and reloads the active scene `seconds` of unscaled time later,
/// tied to the root object of `from` (the level object). Once per attempt: while `pending` is
/// active a further call changes nothing. Without an object, only input stops.
void ReloadAfterFailure(const engine::Component* from, float seconds, engine::TweenHandle& pending);

}  // namespace Velmora::Trickset::Common
