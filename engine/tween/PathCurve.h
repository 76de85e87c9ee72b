#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

/// A path sampled once into a polyline with cumulative lengths, for constant-speed travel,
/// lookups by distance and closest-point queries. Distances in world units.
class PathCurve {
public:
    /// Samples `points` (straight or Catmull-Rom through every point, `resolution` samples per
    /// curved segment); `closed` adds the way back to the first point.
    void Build(const std::vector<Vector3>& points, PathType type, bool closed, int resolution);

    /// No points at all.
    bool empty() const { return samples_.empty(); }
    /// Length in world units.
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    /// The point `distance` along the path, clamped to its ends.
    Vector3 PointAtDistance(float distance) const;
    /// Unit direction of travel at `distance` (zero for a path without length).
    Vector3 DirectionAtDistance(float distance) const;
    /// Distance along the path of the point closest to `p`.
    float ClosestDistance(Vector3 p) const;
    /// The polyline (the first and last being the path's ends).
    const std::vector<Vector3>& samples() const { return samples_; }

private:
    /// Index of the segment holding `distance` (samples i and i+1).
    size_t SegmentAt(float distance) const;

    std::vector<Vector3> samples_;
    std::vector<float> cumulative_;
};

}  // namespace engine
