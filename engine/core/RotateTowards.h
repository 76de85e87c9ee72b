#pragma once
#include "engine/core/Math.h"

namespace engine::math {

/// Degrees of the shortest turn from `a` to `b` (0..180).
float AngleBetween(const Quaternion& a, const Quaternion& b);

/// `from` turned toward `to` by at most `maxDegrees` along the shortest way; `to` itself once it
/// is that close. A negative step turns nothing.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

}  // namespace engine::math
