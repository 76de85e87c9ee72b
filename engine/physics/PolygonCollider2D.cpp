/*
 * Holds a collider outline as a list of paths and turns it into convex polygons for the physics
 * shapes. Paths come from scene data, from the setters or, when there are none, from FitShape.
 * Pieces decomposes them and caches the result, and BuildPieces applies offset and scale to those
 * pieces. Code here that changes the paths calls MarkShapeDirty afterwards.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/physics/ConvexDecomposition.h"

namespace engine {

void PolygonCollider2D::Describe(Schema<PolygonCollider2D>& s) {
    s.Base<Collider2D>();
    s.Field("paths", &PolygonCollider2D::paths_);
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, const std::vector<Vector2>& points) {
    // An index equal to the count is allowed and appends: with two paths, 2 adds a third and 3 is
    // refused.
    if (index < 0 || index > pathCount()) {
        LogError("PolygonCollider2D.SetPath on '{}': index {} is outside 0..{}", gameObject() ? gameObject()->name : "?",
                 index, pathCount());
        return;
    }
    if (index == pathCount()) paths_.push_back(points);
    else paths_[static_cast<size_t>(index)] = points;
    MarkShapeDirty();
}

void PolygonCollider2D::SetPaths(std::vector<std::vector<Vector2>> paths) {
    paths_ = std::move(paths);
    MarkShapeDirty();
}

void PolygonCollider2D::FitShape() {
    // Existing paths win, so authored outlines are not overwritten. Past this point the collider
    // must be on an object, since gameObject() is dereferenced.
    if (!paths_.empty()) return;
    SpriteShape sprite;
    if (QuerySpriteShape(*gameObject(), sprite)) {
        if (!sprite.outlines.empty()) {
            paths_ = sprite.outlines;
        } else if (sprite.size.x > 0 && sprite.size.y > 0) {
            const Vector2 c = sprite.center, h = sprite.size * 0.5f;
            // Corners run counter-clockwise from the lower left: centre (0, 0) and size (2, 1)
            // give (-1, -0.5), (1, -0.5), (1, 0.5), (-1, 0.5).
            paths_ = {{c + Vector2(-h.x, -h.y), c + Vector2(h.x, -h.y), c + Vector2(h.x, h.y), c + Vector2(-h.x, h.y)}};
        }
    }
    if (paths_.empty()) {
        // No sprite: a regular pentagon of radius 0.5 pointing up, the usual default shape.
        std::vector<Vector2> pentagon;
        for (int i = 0; i < 5; ++i) {
            // Angles are 90, 162, 234, 306 and 378 degrees, so the first point is the tip at (0,
            // 0.5).
            const float a = (90.0f + 72.0f * static_cast<float>(i)) * math::Deg2Rad;
            pentagon.emplace_back(0.5f * std::cos(a), 0.5f * std::sin(a));
        }
        paths_ = {pentagon};
    }
    MarkShapeDirty();
}

const std::vector<std::vector<Vector2>>& PolygonCollider2D::Pieces() const {
    // Comparing with the stored source catches any change to the paths, however it was made, so
    // the setters need not reset the cache. The returned reference sees its contents replaced by
    // the next rebuild.
    if (!cache_.valid || cache_.source != paths_) {
        cache_.pieces.clear();
        for (const auto& path : paths_)
            for (auto& piece : convex::Decompose(path)) cache_.pieces.push_back(std::move(piece));
        cache_.source = paths_;
        cache_.valid = true;
    }
    return cache_.pieces;
}

void PolygonCollider2D::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    const Vector2 o = offset();
    for (const auto& piece : Pieces()) {
        ShapePiece p;
        p.kind = ShapePiece::Kind::Polygon;
        // Offset is added before scaling, so it scales too: x = 0.5 with offset 1 and scale 2
        // becomes 3. Doing this outside the cache means a new scale or offset needs no new
        // decomposition.
        for (auto v : piece) p.points.push_back((v + o) * scale);
        out.push_back(std::move(p));
    }
}

}  // namespace engine
