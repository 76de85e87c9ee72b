#pragma once
// Path tweens with every setting of a path, for moves that need more than Tweens.h's Path.
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/PathMode.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenOptions.h"

namespace engine::tweens {

/// How a path tween joins its points and which axes it moves.
struct PathSettings {
    PathType type = PathType::Linear;
    PathMode mode = PathMode::Full3D;
    /// Samples per curved segment.
    int resolution = 10;
};

/// Moves `t`'s world position from where it is through `waypoints` over `duration` seconds at
/// constant speed. Pause it, Goto a time while paused to scrub it, Play to go on from there.
TweenHandle Path(Transform* t, std::vector<Vector3> waypoints, float duration, const PathSettings& settings);

}  // namespace engine::tweens
