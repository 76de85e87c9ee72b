#pragma once
// The moving-target levels' tap: an object of the level travels (a tween, a walk) and a tap
// counts only while it is inside a region. The object's place is only read; the solver acts
// through when it taps, as a player does.
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tools/harness/Target.h"

namespace harness {

class Harness;

/// Where a moving object is and the region a tap must catch it in.
struct TapRegion {
    /// The object's world x and y, read after each frame; nothing while it has no place (never inside).
    std::function<std::optional<engine::Vector2>()> position;
    /// The region, in world units.
    engine::Rect region;
    /// Frames the object goes on moving after the tap is queued before the level reads the
    /// press: 0 when the level reads it where the object was seen, 1 when it moves once more first.
    int lag = 0;
};

/// Steps frame by frame reading the position; taps the target on the first frame whose position,
/// carried on by its last change for `lag` frames, lies in the region, unless the next frame
/// would bring it nearer the region's middle. False, with one logged error, when the object
/// steps over the region in one frame or `timeout` seconds pass.
bool TapInRegion(Harness& h, const Target& target, const TapRegion& region, float timeout);

/// Reads an object's world x and y each time (nothing once it is destroyed).
std::function<std::optional<engine::Vector2>()> PositionOf(engine::GameObject* object);

}  // namespace harness
