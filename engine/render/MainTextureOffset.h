#pragma once
// The main texture offset of a sprite renderer's material: its uvOffset, in texture repeats. On
// art that repeats ("wrap=repeat" in its art id) an offset scrolls the picture round, as a turning
// lid or a screw thread shows; on other art it would smear the picture's edge.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SpriteRenderer;

/// True when the renderer draws art whose texture repeats; otherwise one logged error naming
/// `owner` (the level object asking) and the renderer's object, and false.
bool CheckWrappingTexture(const SpriteRenderer* renderer, std::string_view owner);

/// The offset now, in texture repeats (zero for null).
Vector2 MainTextureOffset(const SpriteRenderer* renderer);

/// Sets the offset at once (nothing for null).
void SetMainTextureOffset(SpriteRenderer* renderer, Vector2 offset);

/// Tweens the offset from where it is to `to` in `seconds`; the tween targets the renderer, so
/// tweens::Kill(renderer) stops it and it does nothing once the renderer is gone.
TweenHandle TweenMainTextureOffset(SpriteRenderer* renderer, Vector2 to, float seconds);

}  // namespace engine
