#pragma once
// The scratch-position sources: a static flag plus a published screen position (pixels) of a
// level whose tool is not the finger. The first set one, in this order, is where every card of
// this engine stamps while the pointer is held.
#include <optional>

#include "engine/core/Math.h"

namespace Rubwick::Core {

/// The position of the first active source (jam knife, paint roller, window wiper, the gameplay
/// controller's swipe pair), or nothing while none is set. The controller's pair counts as not
/// set without a gameplay controller.
std::optional<engine::Vector2> ActiveScratchSource();

/// True while the jam knife drives the cards but is off the jam: the pointer is ignored.
bool ScratchInputBlocked();

}  // namespace Rubwick::Core
