/*
 * Stateless helpers that wrap angles and measure signed turns between directions.
 */
#include "levels/rotate/templates/rotate/RotatorAngles.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Velmora::Trickset::Rotate {

float NormalizeAngle(float angle) {
    // Infinity would never leave the loops below.
    if (!std::isfinite(angle)) return 0.0f;
    while (angle > 180.0f) angle -= 360.0f;
    while (angle < -180.0f) angle += 360.0f;
    return angle;
}

float DeltaAngle(float a, float b) {
    const float turn = b - a;
    // Wraps into 0 to 360 first: from 350 to 10 the turn of -340 becomes 20, and from 10 to 350 it
    // is 340, then -20.
    float d = std::clamp(turn - std::floor(turn / 360.0f) * 360.0f, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

engine::Vector2 DirectionOf(engine::Vector2 offset) {
    const float length = glm::length(offset);
    return length > 0.00001f ? offset / length : engine::Vector2(0.0f);
}

float SignedStepAngle(engine::Vector2 from, engine::Vector2 to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float step = std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * 57.29578f;
    return from.x * to.y - from.y * to.x >= 0.0f ? step : -step;
}

}  // namespace Velmora::Trickset::Rotate
