/*
 * Moves a finger toward its goal in the plane by one bounded step per call, without overshooting.
 */
#include "tools/harness/FingerPace.h"

#include <cmath>

namespace harness {

engine::Vector3 StepAtPace(engine::Vector3 from, engine::Vector3 to, float maxStep) {
    const engine::Vector2 step(to.x - from.x, to.y - from.y);
    const float length = std::hypot(step.x, step.y);
    // From (0, 0) to (3, 4) with maxStep 1 the length is 5, so the move is (0.6, 0.8).
    const engine::Vector2 move = length > maxStep && length > 0.0f ? step * (maxStep / length) : step;
    return engine::Vector3(from.x + move.x, from.y + move.y, 0.0f);
}

}  // namespace harness
