/*
 * Builds right, up and forward axes with two cross products and turns them into a unit quaternion,
 * with fallbacks for degenerate input.
 */
#include "engine/core/LookRotation.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::math {

namespace {
constexpr float kTiny = 1e-6f;  // squared length below which a vector has no direction
}  // namespace

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::dot(forward, forward) <= kTiny) return Quaternion(1, 0, 0, 0);
    const Vector3 f = glm::normalize(forward);
    // The operand order matters: up = y and f = z give +x, hence no rotation.
    const Vector3 side = glm::cross(up, f);
    if (glm::dot(side, side) <= kTiny) return glm::rotation(Vector3(0, 0, 1), f);
    const Vector3 r = glm::normalize(side);
    const Vector3 u = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, u, f)));
}

}  // namespace engine::math
