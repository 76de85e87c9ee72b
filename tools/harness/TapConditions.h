#pragma once
// Moments a timing level is tapped at, for Harness::tapWhen and holdUntil: an object reaching a
// place, an animator entering a state. Each looks its object up again on every check, so it
// follows a piece that is destroyed and made anew; a missing object never holds.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "tools/harness/Target.h"

namespace harness {

class Harness;

/// Holds while the object's world position lies within `tolerance` world units of `point`
/// (x and y only: the depth of a 2D piece does not matter).
std::function<bool()> NearPoint(const Harness& h, Target object, engine::Vector3 point, float tolerance);
/// Holds while the object's world x (axis 0) or y (axis 1) lies in [from, to].
std::function<bool()> WithinRange(const Harness& h, Target object, int axis, float from, float to);
/// Holds while the Animator on the object (or its first child that has one) plays the state
/// named `state` ("Name" or "Base Layer.Name").
std::function<bool()> InAnimatorState(const Harness& h, Target object, std::string state);

}  // namespace harness
