/*
 * Measures the angle between two rotations and uses it to cap a turn.
 */
#include "engine/core/RotateTowards.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine::math {

float AngleBetween(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos into NaN.
    const float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return 2.0f * std::acos(d) * Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // These exits leave angle above zero for the division; 30 of 90 degrees gives 1/3.
    if (angle <= maxDegrees) return to;
    if (maxDegrees <= 0.0f) return from;
    // glm::slerp takes the short way round.
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

}  // namespace engine::math
