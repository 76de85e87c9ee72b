/*
 * Turns waypoints into a polyline with a running length per sample, then answers queries by
 * distance on it. Build fills samples_ and cumulative_ in step, index for index, and the lookups
 * rely on that pairing. Curves are measured along their sampled chords, so equal distances give
 * even speed however unevenly the waypoints are spaced.
 */
#include "engine/tween/PathCurve.h"

#include <algorithm>

namespace engine {
namespace {
// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
Vector3 CatmullRom(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}
}  // namespace

void PathCurve::Build(const std::vector<Vector3>& points, PathType type, bool closed, int resolution) {
    samples_.clear();
    cumulative_.clear();
    if (points.empty()) return;
    const long n = static_cast<long>(points.size());
    if (type == PathType::Linear || n < 2) {
        samples_ = points;
        if (closed && n > 1) samples_.push_back(points.front());
    } else {
        const int res = std::max(1, resolution);
        // Open ends get mirrored phantom points so the curve leaves and enters them naturally.
        auto P = [&](long i) -> Vector3 {
            // The double modulo wraps negative indices too: with 4 points, -1 becomes 3 and 5
            // becomes 1.
            if (closed) return points[static_cast<size_t>(((i % n) + n) % n)];
            if (i < 0) return 2.0f * points[0] - points[1];
            if (i >= n) return 2.0f * points[n - 1] - points[n - 2];
            return points[static_cast<size_t>(i)];
        };
        // Four open points at resolution 10 make 3 segments and 31 samples; closed, 4 segments and
        // 41 samples.
        const long segments = closed ? n : n - 1;
        samples_.reserve(static_cast<size_t>(segments * res + 1));
        samples_.push_back(points[0]);
        for (long s = 0; s < segments; ++s) {
            const Vector3 p0 = P(s - 1), p1 = P(s), p2 = P(s + 1), p3 = P(s + 2);
            for (int j = 1; j < res; ++j) samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(j) / res));
            samples_.push_back(p2);  // the exact waypoint, not the formula's rounding of it
        }
    }
    cumulative_.reserve(samples_.size());
    // Summed in double so that many short segments do not pile up float rounding.
    double total = 0;
    cumulative_.push_back(0);
    for (size_t i = 1; i < samples_.size(); ++i) {
        total += glm::length(samples_[i] - samples_[i - 1]);
        cumulative_.push_back(static_cast<float>(total));
    }
}

// Needs at least two samples, or the subtraction below wraps; callers check first. With lengths 0,
// 5, 12, a distance of 5 picks segment 1, and 12 is capped to segment 1 as well.
size_t PathCurve::SegmentAt(float d) const {
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t i = it == cumulative_.begin() ? 0 : static_cast<size_t>(it - cumulative_.begin()) - 1;
    return std::min(i, samples_.size() - 2);
}

Vector3 PathCurve::PointAtDistance(float d) const {
    if (samples_.empty()) return Vector3(0);
    if (samples_.size() == 1 || d <= 0) return samples_.front();
    if (d >= length()) return samples_.back();
    const size_t i = SegmentAt(d);
    const float seg = cumulative_[i + 1] - cumulative_[i];
    // A zero-length segment would divide by zero, so it yields its first sample.
    const float f = seg > 0 ? (d - cumulative_[i]) / seg : 0.0f;
    return samples_[i] + (samples_[i + 1] - samples_[i]) * f;
}

Vector3 PathCurve::DirectionAtDistance(float d) const {
    if (samples_.size() < 2 || length() <= 0) return Vector3(0);
    size_t i = SegmentAt(std::clamp(d, 0.0f, length()));
    // Skip zero-length segments (repeated points) forwards, then backwards.
    size_t j = i;
    while (j + 2 < samples_.size() && cumulative_[j + 1] - cumulative_[j] <= 0) ++j;
    while (j > 0 && cumulative_[j + 1] - cumulative_[j] <= 0) --j;
    const Vector3 dir = samples_[j + 1] - samples_[j];
    const float len = glm::length(dir);
    return len > 0 ? dir / len : Vector3(0);
}

float PathCurve::ClosestDistance(Vector3 p) const {
    if (samples_.size() < 2) return 0;
    float best = -1, bestAlong = 0;
    for (size_t i = 0; i + 1 < samples_.size(); ++i) {
        const Vector3 a = samples_[i], ab = samples_[i + 1] - a;
        const float len2 = glm::dot(ab, ab);
        // Projects p onto the segment and clamps to its ends; a repeated point has no direction
        // and counts as its start.
        const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        const Vector3 q = a + ab * t;
        const float d2 = glm::dot(p - q, p - q);
        // The strict comparison keeps the earliest stretch when two are equally near, as where a
        // path crosses itself.
        if (best < 0 || d2 < best) {
            best = d2;
            bestAlong = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
        }
    }
    return bestAlong;
}

}  // namespace engine
