#pragma once
// A tween's own speed, apart from the game's time scale: a bobbing that quickens as the water
// rises, without touching the clock everything else runs on.
#include "engine/tween/TweenHandle.h"

namespace engine::tweens {

/// Sets the speed of the tween behind `tween` (1 = as the clock, 2 = twice as fast, 0 = held
/// where it is); takes effect from the next frame. A negative or non-finite scale is refused
/// with a logged error; a gone tween or one inside a sequence (its sequence sets its pace) is
/// left alone, the latter with a logged error.
void SetTimeScale(const TweenHandle& tween, float scale);
/// The speed of the tween behind `tween`; 1 for a gone tween.
float TimeScaleOf(const TweenHandle& tween);

}  // namespace engine::tweens
