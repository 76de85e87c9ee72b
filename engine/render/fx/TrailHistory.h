#pragma once
#include <deque>

#include "engine/core/Math.h"

namespace engine {

/// The points a trail leaves behind: world positions with the time each was left, oldest first.
/// A point expires `lifetime` seconds after it was left.
class TrailHistory {
public:
    /// One recorded point.
    struct Point {
        /// World position.
        Vector3 position{0.0f};
        /// Clock time (seconds) when it was recorded.
        double time = 0.0;
    };

    /// Drops expired points, then (when `emitting`) records `position` if it lies at least
    /// `minDistance` from the newest point, or when there is none.
    void Update(double now, Vector3 position, bool emitting, float lifetime, float minDistance);
    /// Forgets every point.
    void Clear() { points_.clear(); }

    /// Live points, oldest first.
    const std::deque<Point>& points() const { return points_; }
    /// Number of live points.
    int count() const { return static_cast<int>(points_.size()); }

private:
    std::deque<Point> points_;
};

}  // namespace engine
