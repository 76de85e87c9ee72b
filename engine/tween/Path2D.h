#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/TweenOptions.h"

namespace engine {

/// What a distance past either end of a path means.
enum class PathEnd {
    Loop,     ///< wraps round to the start
    Reverse,  ///< ping-pongs back along the path
    Stop,     ///< clamps to the nearest end
};

/// A 2D path in the x-y plane that levels move things along. Its points are world positions, or
/// local positions of this object's transform with `useLocalSpace` (then the path follows the
/// object). Distances are world units along the path; the curve is sampled once whenever the
/// points, settings or (local space) the transform change.
class Path2D : public Behaviour {
public:
    /// The points the path passes through, in order.
    std::vector<Vector2> points;
    /// Points are in this object's local space.
    bool useLocalSpace = false;
    PathType pathType = PathType::Linear;
    /// Adds the way back from the last point to the first.
    bool closed = false;
    /// Samples per curved segment.
    int resolution = 10;

    /// Length of the path.
    float length() const;
    /// The point `distance` along the path, with `end` deciding past the ends.
    Vector2 PointAtDistance(float distance, PathEnd end = PathEnd::Stop) const;
    /// The point at fraction `t` (0..1, clamped) of the length.
    Vector2 PointAtTime(float t) const;
    /// Unit direction of the path at `distance` (the path's own direction, also when reversing).
    Vector2 DirectionAtDistance(float distance, PathEnd end = PathEnd::Stop) const;
    /// Distance along the path of its point closest to `point`.
    float ClosestDistance(Vector2 point) const;

private:
    const PathCurve& Curve() const;
    float MapDistance(float distance, PathEnd end) const;

    // Cache of the sampled curve and what it was built from.
    mutable PathCurve curve_;
    mutable bool built_ = false;
    mutable std::vector<Vector2> builtPoints_;
    mutable bool builtLocal_ = false;
    mutable PathType builtType_ = PathType::Linear;
    mutable bool builtClosed_ = false;
    mutable int builtResolution_ = 0;
    mutable Matrix4 builtMatrix_{1.0f};
};

}  // namespace engine
