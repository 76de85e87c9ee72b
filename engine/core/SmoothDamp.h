#pragma once

namespace engine::math {

/// One step of a critically damped spring from `current` towards `target`: it takes about
/// `smoothTime` seconds (at least 0.0001) to get there, never passes it, and keeps its speed (units
/// per second) in `velocity` between calls; `dt` is the step's seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine::math
