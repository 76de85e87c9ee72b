/*
 * Answers distance queries on a 2D path by mapping the distance into the path's range and asking a
 * cached sampled curve. Queries reach the cache through Curve(), which rebuilds it when an input
 * has changed, so callers may edit the public fields freely between calls.
 */
#include "engine/tween/Path2D.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

const PathCurve& Path2D::Curve() const {
    const bool local = useLocalSpace && transform();
    const Matrix4 matrix = local ? transform()->localToWorldMatrix() : Matrix4(1.0f);
    // The matrix counts only in local space; world-space points need no resampling when the object
    // moves. A new input to Build must be compared here and stored below, or the cache goes stale.
    const bool same = built_ && builtPoints_ == points && builtLocal_ == local && builtType_ == pathType &&
                      builtClosed_ == closed && builtResolution_ == resolution && (!local || builtMatrix_ == matrix);
    if (same) return curve_;
    std::vector<Vector3> world;
    world.reserve(points.size());
    for (const Vector2& p : points) {
        const Vector3 q = local ? Vector3(matrix * Vector4(p, 0, 1)) : Vector3(p, 0);
        world.emplace_back(q.x, q.y, 0);  // measured in the x-y plane
    }
    curve_.Build(world, pathType, closed, resolution);
    built_ = true;
    builtPoints_ = points;
    builtLocal_ = local;
    builtType_ = pathType;
    builtClosed_ = closed;
    builtResolution_ = resolution;
    builtMatrix_ = matrix;
    return curve_;
}

float Path2D::length() const { return Curve().length(); }

float Path2D::MapDistance(float d, PathEnd end) const {
    const float L = length();
    if (L <= 0) return 0;
    switch (end) {
        case PathEnd::Loop: {
            float m = std::fmod(d, L);
            // fmod keeps the sign of d: on length 10, -3 becomes 7.
            return m < 0 ? m + L : m;
        }
        case PathEnd::Reverse: {
            // One period is there and back: on length 10, 13 maps to 7 and -3 to 3.
            float m = std::fmod(d, 2 * L);
            if (m < 0) m += 2 * L;
            return m > L ? 2 * L - m : m;
        }
        case PathEnd::Stop: break;
    }
    return math::Clamp(d, 0, L);
}

Vector2 Path2D::PointAtDistance(float d, PathEnd end) const {
    return Vector2(Curve().PointAtDistance(MapDistance(d, end)));
}

Vector2 Path2D::PointAtTime(float t) const { return Vector2(Curve().PointAtDistance(math::Clamp01(t) * length())); }

Vector2 Path2D::DirectionAtDistance(float d, PathEnd end) const {
    return Vector2(Curve().DirectionAtDistance(MapDistance(d, end)));
}

float Path2D::ClosestDistance(Vector2 point) const { return Curve().ClosestDistance(Vector3(point, 0)); }

}  // namespace engine
