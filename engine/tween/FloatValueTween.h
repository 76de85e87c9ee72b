#pragma once
// A tween of a plain float from one value to another that hands each value to a callback, for
// progress that lives in a level's own field (a reveal, a snip's closing).
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine::tweens {

/// Runs a float from `from` to `to` over `duration` seconds and calls `onValue` with the eased
/// value on every frame the tween advances (the last call gives `to`). Give it a target
/// (`SetTarget`, `SetLink`) so it dies with its owner. An empty callback tweens nothing, with an error.
TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue);

}  // namespace engine::tweens
