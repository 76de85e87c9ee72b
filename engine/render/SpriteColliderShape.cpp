#include "engine/render/SpriteColliderShape.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteOutline.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr int kGrid = 48;            // alpha samples per side when outlining
constexpr float kOpaqueAlpha = 0.5f;  // a sample at or above this counts as solid
// Notches shallower than this (cells) are filled: the shape grows by at most 3 % of the sprite's
// side, and a traced picture's ragged edge stops splitting into dozens of convex pieces.
constexpr float kNotchCells = 1.5f;

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Convex hull (counter-clockwise, no repeated end point) by the monotone chain.
std::vector<Vector2> Hull(std::vector<Vector2> pts) {
    std::sort(pts.begin(), pts.end(), [](Vector2 a, Vector2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    pts.erase(std::unique(pts.begin(), pts.end()), pts.end());
    if (pts.size() < 3) return {};
    std::vector<Vector2> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && Cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && Cross(h[k - 2], h[k - 1], pts[i - 1]) <= 0) --k;
        h[k++] = pts[i - 1];
    }
    h.resize(k - 1);
    return h;
}

bool SpriteShapeOf(const GameObject& object, SpriteShape& out) {
    const SpriteRenderer* renderer = object.GetComponent<SpriteRenderer>();
    if (!renderer) return false;
    const Sprite* sprite = renderer->sprite.get();
    if (!sprite) return false;
    const Vector2 size = sprite->size();
    const Vector2 pivot = sprite->pivot();
    const Vector2 flip(renderer->flipX ? -1.0f : 1.0f, renderer->flipY ? -1.0f : 1.0f);
    auto toLocal = [&](Vector2 uv) { return (uv - pivot) * size * flip; };
    out.center = toLocal({0.5f, 0.5f});
    out.size = size;

    // The solid cells of a coarse alpha grid; their traced outlines (concave parts kept) are the
    // shape, and the hull of their corners when the sprite is too small to trace.
    std::vector<uint8_t> solid(static_cast<size_t>(kGrid) * kGrid, 0);
    std::vector<Vector2> corners;
    const float cell = 1.0f / kGrid;
    for (int y = 0; y < kGrid; ++y)
        for (int x = 0; x < kGrid; ++x) {
            const Vector2 uv((x + 0.5f) * cell, (y + 0.5f) * cell);
            if (sprite->AlphaAtUV(uv) < kOpaqueAlpha) continue;
            solid[static_cast<size_t>(y) * kGrid + x] = 1;
            for (int c = 0; c < 4; ++c)
                corners.push_back(toLocal({(x + (c & 1)) * cell, (y + (c >> 1)) * cell}));
        }
    out.outlines.clear();
    for (const std::vector<Vector2>& traced : TraceOutlines(solid, kGrid, kGrid)) {
        const std::vector<Vector2> loop = FillShallowNotches(traced, kNotchCells);
        std::vector<Vector2> local;
        local.reserve(loop.size());
        for (Vector2 p : loop) local.push_back(toLocal(p * cell));
        // A flip mirrors the loop, which turns it clockwise.
        if (flip.x * flip.y < 0.0f) std::reverse(local.begin(), local.end());
        out.outlines.push_back(std::move(local));
    }
    if (out.outlines.empty()) {
        auto hull = Hull(std::move(corners));
        if (hull.size() >= 3) out.outlines.push_back(std::move(hull));
    }
    return true;
}

}  // namespace

void InstallSpriteColliderShapes() { Collider2D::SetSpriteShapeProvider(SpriteShapeOf); }

}  // namespace engine
