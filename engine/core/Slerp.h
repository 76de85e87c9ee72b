#pragma once
#include "engine/core/Math.h"

namespace engine::math {

/// Spherical interpolation of two vectors: the direction turns along the great circle from `from`
/// to `to` and the length goes linearly between theirs; `t` is clamped to 0..1. A zero vector
/// turns nothing (its end is a straight blend), and opposite directions turn about an axis at
/// right angles to `from`.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

}  // namespace engine::math
