#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Which axes a path tween moves.
enum class PathMode {
    Full3D,     ///< every axis of the waypoints
    TopDown2D,  ///< x and y only: the object keeps its own z, whatever the waypoints' z
};

/// The points a path of `mode` passes through, from `start` through `waypoints` (absolute).
std::vector<Vector3> PathPoints(Vector3 start, const std::vector<Vector3>& waypoints, PathMode mode);

}  // namespace engine
