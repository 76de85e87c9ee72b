#pragma once
// The shake of the tap-and-shake levels: while time is left, the object sits at a random point
// within a sphere about its rest position; after it, at rest. Written after every Update, it wins
// over the gameplay camera's own pin to rest.
#include "engine/core/Math.h"

#include "engine/core/Object.h"

namespace engine { class Transform; }

namespace Velmora::Trickset::Common {

/// One frame of shake of `target` about `rest` (local, world units): within `magnitude` on each
/// axis while `duration` (seconds) is above 0, which then runs down by the frame time times
/// `damping`; at `rest` once it is 0 or below (and `duration` is then 0). Nothing without a target.
void StepShake(engine::Transform* target, const engine::Vector3& rest, float& duration, float magnitude, float damping);

/// A shake's start: with no target named, the gameplay camera's transform becomes the target and
/// its local position the rest; a named target keeps the rest the data gives.
void ShakeCameraUnlessNamed(engine::Ref<engine::Transform>& target, engine::Vector3& rest);

}  // namespace Velmora::Trickset::Common
