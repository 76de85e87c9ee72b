/*
 * Advances the spring by one step, using a polynomial in place of the exponential decay.
 */
#include "engine/core/SmoothDamp.h"

#include <algorithm>

namespace engine::math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step went past the target: rising from 0 to 10, an out of 10.2 becomes 10 and
    // the speed is dropped.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

}  // namespace engine::math
