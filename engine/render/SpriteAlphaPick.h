#pragma once
// Picking a sprite by its picture rather than by a collider: the texel under a world point,
// read from the sprite's CPU pixels, and the draw rank that settles which of several pictures
// under the point is on top.
#include "engine/core/Math.h"

namespace engine {

class SpriteRenderer;

/// Alpha above which a texel counts as part of the picture (0..1; exactly this misses).
inline constexpr float kAlphaPickThreshold = 0.1f;

/// True when the renderer's picture covers the world point (x, y; z ignored): false without a
/// sprite or outside the renderer's world bounds; else the texel under the point in the
/// renderer's own frame (pivot, flips and drawn size applied), a hit when its alpha is above
/// `alphaThreshold`. A sprite whose pixels are not on the CPU (a render target's colour) counts
/// as a hit: a picture that cannot be read stays pickable. Reads one texel, only inside the bounds.
bool SpriteAlphaHit(const SpriteRenderer& renderer, Vector2 world, float alphaThreshold = kAlphaPickThreshold);

/// Where a renderer draws among others, as a pick compares it: the rank of its sorting layer,
/// then its order in the layer, then its object's index among its siblings. Each is the lowest
/// int when there is no renderer.
struct PickRank {
    int layer;
    int order;
    int sibling;
};

/// The pick rank of a renderer (every part the lowest int for null).
PickRank PickRankOf(const SpriteRenderer* renderer);

/// True when `candidate` draws above `current`: a higher layer, else a higher order, else a higher
/// sibling index. A full tie is false, so the one met first stays chosen.
bool Outranks(const PickRank& candidate, const PickRank& current);

}  // namespace engine
