#pragma once
// Turning a rotation toward another by a bounded angle a step (a tilt that eases in at a set speed).
#include "engine/core/Math.h"

namespace engine::math {

/// `from` turned toward `to` by at most `maxDegrees` (negative counts as 0), along the shorter
/// way; `to` itself once it is within reach.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);

/// The angle between two rotations, degrees (0..180).
float AngleBetween(const Quaternion& a, const Quaternion& b);

}  // namespace engine::math
