#pragma once
// Tween shortcuts of the rendering layer. Each targets the renderer (tweens::Kill(renderer)
// finds it) and does nothing once the renderer is destroyed.
#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace engine::tweens {

/// Fades the renderer's colour alpha to `to` (0..1) in `duration` seconds.
TweenHandle Fade(SpriteRenderer* renderer, float to, float duration);
/// Tweens the renderer's whole colour (alpha included).
TweenHandle ColorTo(SpriteRenderer* renderer, Color to, float duration);
/// Tweens the renderer's texture offset (uvOffset, in texture repeats).
TweenHandle Offset(SpriteRenderer* renderer, Vector2 to, float duration);

}  // namespace engine::tweens
