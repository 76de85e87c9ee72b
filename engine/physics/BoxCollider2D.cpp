/*
 * Holds a box's size and rounding and turns them into one four-cornered polygon piece on request.
 * The setters and FitShape only store values and mark the shape dirty.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/data/Schema.h"

namespace engine {

void BoxCollider2D::Describe(Schema<BoxCollider2D>& s) {
    s.Base<Collider2D>();
    // The check returns an error message, or null to accept; zero sizes pass.
    s.Field("size", &BoxCollider2D::size_, [](const Vector2& v) -> const char* {
        return v.x < 0 || v.y < 0 ? "a box size must not be negative" : nullptr;
    });
    s.Field("edgeRadius", &BoxCollider2D::edgeRadius_);
}

void BoxCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius < 0 ? 0 : radius;
    MarkShapeDirty();
}

void BoxCollider2D::FitShape() {
    if (Given()) return;
    SpriteShape sprite;
    if (QuerySpriteShape(*gameObject(), sprite) && sprite.size.x > 0 && sprite.size.y > 0) {
        size_ = sprite.size;
        // An offset that was already set wins over the sprite's centre.
        if (offset() == Vector2(0, 0)) SetOffset(sprite.center);
    } else {
        size_ = Vector2(1, 1);  // no sprite: a unit square
    }
    MarkShapeDirty();
}

void BoxCollider2D::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    const Vector2 half = size() * 0.5f, o = offset();
    ShapePiece p;
    p.kind = ShapePiece::Kind::Polygon;
    p.radius = edgeRadius_;
    for (Vector2 corner : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
        p.points.push_back((o + corner * half) * scale);
    out.push_back(std::move(p));
}

}  // namespace engine
