#pragma once
// The snap every swipe rotator ends with: the part turns the shortest way to its right angle,
// its angles kept in step on each update, tied to the part's object.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Velmora::Trickset::Rotate {

/// The snap of a part shown at `shownAngle` to `targetRotation` (degrees): `seconds` long, or no
/// time when it is within 0.01 degrees already. `synced` gets the part's normalised z angle on
/// every update; `done` runs at the end (not when the tween is killed).
engine::TweenHandle StartSnap(engine::Transform* part, float shownAngle, float targetRotation, float seconds,
                              engine::Ease ease, std::function<void(float)> synced, std::function<void()> done);

/// The world x, y of a screen point (pixels) seen through `camera`, at depth 0; zero without one.
engine::Vector2 ScreenToWorld(const engine::Camera* camera, engine::Vector2 screenPosition);

}  // namespace Velmora::Trickset::Rotate
