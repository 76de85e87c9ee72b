/*
 * Sways an offset with random kicks that die away exponentially; the caller owns the offset and
 * timer and passes the same ones back each frame.
 */
#include "levels/common/Gusts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace Velmora::Trickset::Common {

namespace {

constexpr float kShortestGust = 0.05f;  // seconds

}  // namespace

// With rate 2 and dt 0.5 the step covers 1 - e^-1, about 63%, of the gap; two steps of 0.25 end at
// the same place.
float EaseToward(float current, float target, float rate, float dt) {
    return engine::math::Lerp(current, target, 1.0f - std::exp(-rate * dt));
}

float DrawGustInterval(engine::Vector2 range) {
    const float low = std::max(range.x, kShortestGust);
    // Guards against a reversed range: (0.5, 0.2) becomes (0.5, 0.5).
    const float high = std::max(range.y, low);
    return engine::Random::Range(low, high);
}

void StepGust(float& offset, float& timer, float strength, float damping, engine::Vector2 range, float dt) {
    timer -= dt;
    if (timer <= 0.0f) {
        offset = engine::math::Clamp(offset + engine::Random::Range(-strength, strength), -1.0f, 1.0f);
        timer = DrawGustInterval(range);
    }
    offset = EaseToward(offset, 0.0f, damping, dt);
}

}  // namespace Velmora::Trickset::Common
