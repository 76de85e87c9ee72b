#pragma once
#include "engine/core/Math.h"

namespace engine::math {

/// One step of a critically damped spring of a 2D vector from `current` towards `target`: about
/// `smoothTime` seconds (at least 0.0001) to get there, no speed limit, never past it along the
/// way to it; `velocity` (units per second) is kept between calls; `dt` is the step's seconds.
Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float dt);

}  // namespace engine::math
