#pragma once
// The restless sway of the balancing levels: a slow drift and random gusts that kick an offset and
// let it die away, each eased frame-rate independently.
#include "engine/core/Math.h"

namespace Velmora::Trickset::Common {

/// `current` moved toward `target` by the fraction clamp01(1 - e^(-rate dt)); rate per second.
float EaseToward(float current, float target, float rate, float dt);

/// Seconds to the next gust, uniform in `range` (seconds) with its low end raised to at least
/// 0.05 s and its high end to at least the low one.
float DrawGustInterval(engine::Vector2 range);

/// One frame of gusts: `timer` (seconds) runs down by `dt`; at 0 or below `offset` takes a
/// uniform random step of at most `strength`, kept in [-1, 1], and a new interval is drawn. Then
/// `offset` eases toward 0 at `damping` per second.
void StepGust(float& offset, float& timer, float strength, float damping, engine::Vector2 range, float dt);

}  // namespace Velmora::Trickset::Common
