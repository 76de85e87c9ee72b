/*
 * Tests whether a world point falls on a visible texel of a sprite and ranks renderers by draw
 * order. SpriteAlphaHit goes from cheap to costly: the bounds first, then the point is taken into
 * the sprite's own frame and one texel is read. PickRankOf and Outranks then let a caller keep the
 * topmost of several hits.
 */
#include "engine/render/SpriteAlphaPick.h"

#include <cmath>
#include <limits>
#include <tuple>

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

bool SpriteAlphaHit(const SpriteRenderer& renderer, Vector2 world, float alphaThreshold) {
    const Sprite* sprite = renderer.sprite.get();
    if (!sprite) return false;
    const Bounds bounds = renderer.bounds();
    const Vector3 lo = bounds.min(), hi = bounds.max();
    if (world.x < lo.x || world.x > hi.x || world.y < lo.y || world.y > hi.y) return false;
    if (!sprite->HasPixels()) return true;

    const Vector3 local = renderer.transform()->InverseTransformPoint(Vector3(world, 0.0f));
    const Vector2 drawn = renderer.drawnSize();
    if (drawn.x <= 0.0f || drawn.y <= 0.0f) return false;
    // Flips mirror about the pivot: read the texel the mirrored point shows.
    const float lx = renderer.flipX ? -local.x : local.x;
    const float ly = renderer.flipY ? -local.y : local.y;
    // With a drawn size of 2 x 1, a centre pivot and a local point of (0.5, 0), this gives (0.75,
    // 0.5); on a 100 texel wide rectangle that is column 75.
    const Vector2 f = Vector2(lx, ly) / drawn + sprite->pivot();  // 0..1 across the drawn area
    const gl::RectInt rect = sprite->rect();
    const float px = f.x * static_cast<float>(rect.width), py = f.y * static_cast<float>(rect.height);
    // World bounds of a rotated sprite are larger than its picture, so a point inside them can
    // still miss here. The far edges are excluded because column `width` does not exist.
    if (px < 0.0f || py < 0.0f || px >= static_cast<float>(rect.width) || py >= static_cast<float>(rect.height))
        return false;
    return sprite->GetPixel(static_cast<int>(std::floor(px)), static_cast<int>(std::floor(py))).a > alphaThreshold;
}

PickRank PickRankOf(const SpriteRenderer* renderer) {
    constexpr int kLowest = std::numeric_limits<int>::min();
    if (!renderer) return {kLowest, kLowest, kLowest};
    return {renderer->sortingLayerRank(), renderer->sortingOrder, renderer->transform()->GetSiblingIndex()};
}

bool Outranks(const PickRank& candidate, const PickRank& current) {
    // Tuples compare left to right, so a later part counts only when the earlier ones are equal:
    // (1, 0, 0) outranks (0, 99, 5).
    return std::tie(candidate.layer, candidate.order, candidate.sibling) >
           std::tie(current.layer, current.order, current.sibling);
}

}  // namespace engine
