#pragma once
// The tweens a level controller copy plays on its pieces. A piece's motion (its way home, its
// snap, its shake and bounce) is tagged, and the kit's kills reach only that tag: the scale
// tween a release starts is spared and runs to its end in every outcome, so a piece always ends
// at its start scale 0.1 s after it is let go.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace Velmora::Trickset::Controller {

/// The wrong shake of a copy: seconds, strength (world units), vibrato, randomness (degrees).
struct ShakeRow {
    float seconds = 0.35f;
    float strength = 0.15f;
    int vibrato = 20;
    float randomness = 90.0f;
};

/// The wrong flash of a copy: the overlay's alpha to `peak` in `inSeconds`, then to 0 in `outSeconds`.
struct FlashRow {
    float peak = 0.7f;
    float inSeconds = 0.1f;
    float outSeconds = 0.25f;
};

/// Tag of a piece's motion tweens.
inline constexpr const char* kMotionTween = "motion";

/// Tags `tween` as motion of its piece and returns it.
engine::TweenHandle Motion(engine::TweenHandle tween);
/// Kills the piece's motion tweens only (the release's scale tween keeps running).
void KillMotion(engine::Transform* piece);
/// Moves the piece to `to` (world) in `seconds` with `ease`, as motion.
engine::TweenHandle MoveTo(engine::Transform* piece, engine::Vector3 to, float seconds,
                           engine::Ease ease = engine::Ease::OutBack);
/// Shakes the piece in place (fading out, no snapping), then calls `then` (when set).
engine::TweenHandle ShakeThen(engine::Transform* piece, const ShakeRow& row, std::function<void()> then);
/// The landing bounce: a punch of the scale by (0.15, 0.15, 0) for 0.4 s, vibrato 8, elasticity 0.5.
engine::TweenHandle PlaceBounce(engine::Transform* piece);
/// Replaces the renderer's alpha, keeping its colour (nothing without a renderer).
void SetAlpha(engine::SpriteRenderer* renderer, float alpha);
/// The flash of `row` on an overlay (nothing without one); the sequence belongs to the overlay.
void Flash(engine::SpriteRenderer* overlay, const FlashRow& row);

}  // namespace Velmora::Trickset::Controller
