#pragma once
// Tween shortcuts of the UI layer. Each tween targets the component it animates (kills by that
// target find it, and it is dropped when the component is destroyed) and otherwise behaves like
// any value tween (default ease, scaled time unless the handle says otherwise). A null component
// gives an inactive handle and one logged error.
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Graphic;
class Image;
class RectTransform;
}  // namespace engine

namespace engine::tweens {

/// The graphic's colour alpha (an Image or a Text) to `to`.
TweenHandle Fade(Graphic* graphic, float to, float duration);
/// The graphic's whole colour to `to`.
TweenHandle ColorTo(Graphic* graphic, Color to, float duration);
/// A filled image's fill amount to `to` (0..1).
TweenHandle FillAmount(Image* image, float to, float duration);
/// The anchored position (canvas units), whole or one axis.
TweenHandle AnchorPos(RectTransform* rect, Vector2 to, float duration, bool snapping = false);
TweenHandle AnchorPosX(RectTransform* rect, float to, float duration, bool snapping = false);
TweenHandle AnchorPosY(RectTransform* rect, float to, float duration, bool snapping = false);

}  // namespace engine::tweens
