/*
 * Splits both vectors into length and direction, blends the lengths linearly and turns the
 * direction separately.
 */
#include "engine/core/Slerp.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

namespace {

constexpr float kTiny = 1e-6f;          // lengths below this have no direction
constexpr float kNearlyParallel = 0.9995f;

Vector3 AnyPerpendicular(Vector3 v) {
    const Vector3 axis = std::abs(v.x) < 0.9f ? Vector3(1.0f, 0.0f, 0.0f) : Vector3(0.0f, 1.0f, 0.0f);
    return glm::normalize(glm::cross(v, axis));
}

}  // namespace

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
    t = Clamp01(t);
    const float fromLength = glm::length(from), toLength = glm::length(to);
    if (fromLength < kTiny || toLength < kTiny) return from + (to - from) * t;
    const Vector3 a = from / fromLength, b = to / toLength;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(a, b), -1.0f, 1.0f);
    const float length = fromLength + (toLength - fromLength) * t;
    if (cosine > kNearlyParallel) return glm::normalize(a + (b - a) * t) * length;
    // The part of b at right angles to a. It vanishes for opposite directions, so any
    // perpendicular stands in; a and side then span the turning plane.
    const Vector3 side = cosine < -kNearlyParallel ? AnyPerpendicular(a) : glm::normalize(b - a * cosine);
    const float angle = std::acos(cosine) * t;
    return (a * std::cos(angle) + side * std::sin(angle)) * length;
}

}  // namespace engine::math
