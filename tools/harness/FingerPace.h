#pragma once
// A finger that follows a goal at a player's pace: solutions that chase a moving piece (a flea, a
// head that is up) or carry a tool to a spot move the finger by at most one step a frame.
#include "engine/core/Math.h"

namespace harness {

/// `from` moved toward `to` in x and y by at most `maxStep` world units (onto `to` when nearer);
/// z is 0, the plane the fingers touch.
engine::Vector3 StepAtPace(engine::Vector3 from, engine::Vector3 to, float maxStep);

}  // namespace harness
