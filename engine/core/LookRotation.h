#pragma once
#include "engine/core/Math.h"

namespace engine::math {

/// The rotation whose forward (z) axis points along `forward` and whose up (y) axis lies as near
/// `up` as a right angle to `forward` allows. A zero `forward` gives no rotation; an `up` along
/// `forward` (or zero) keeps the shortest turn of z onto `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0, 1, 0));

}  // namespace engine::math
