#include "engine/core/RotateTowards.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine::math {

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    const float dot = std::min(std::abs(glm::dot(a, b)), 1.0f);
    return glm::degrees(2.0f * std::acos(dot));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    const float step = std::max(maxDegrees, 0.0f);
    if (angle <= step || angle <= 0.0f) return to;
    // The shorter way: q and -q are the same rotation.
    const Quaternion target = glm::dot(from, to) < 0.0f ? -to : to;
    return glm::normalize(glm::slerp(from, target, step / angle));
}

}  // namespace engine::math
