/*
 * Lists the start followed by the waypoints, flattening them to the start's z in top-down mode so
 * z stays constant.
 */
#include "engine/tween/PathMode.h"

namespace engine {

std::vector<Vector3> PathPoints(Vector3 start, const std::vector<Vector3>& waypoints, PathMode mode) {
    std::vector<Vector3> points;
    points.reserve(waypoints.size() + 1);
    points.push_back(start);
    for (Vector3 w : waypoints) {
        if (mode == PathMode::TopDown2D) w.z = start.z;
        points.push_back(w);
    }
    return points;
}

}  // namespace engine
