/*
 * Stores a capsule's size and direction and breaks it into simple pieces: one or two discs, plus a
 * box when there is a straight part between them.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

#include "engine/data/Schema.h"

namespace engine {

void CapsuleCollider2D::Describe(Schema<CapsuleCollider2D>& s) {
    s.Base<Collider2D>();
    s.Field("size", &CapsuleCollider2D::size_);
    s.Field("direction", &CapsuleCollider2D::direction_);
}

void CapsuleCollider2D::SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    MarkShapeDirty();
}

void CapsuleCollider2D::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    // Worked out in scaled space: the ends stay round under non-uniform scale.
    const Vector2 size(std::fabs(size_.x * scale.x), std::fabs(size_.y * scale.y));
    const Vector2 center = offset() * scale;
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float across = vertical ? size.x : size.y, along = vertical ? size.y : size.x;
    // Taking the smaller size keeps the discs within the capsule's length. A vertical capsule of
    // size (2, 1) gets radius 0.5 and no straight part, so it is a single disc of diameter 1.
    const float radius = 0.5f * std::min(across, along);
    // For the default 0.5 by 1 at scale 1, the radius is 0.25 and half is 0.25, so the discs sit
    // at ±0.25 and reach ±0.5.
    const float half = std::max(0.5f * along - radius, 0.0f);  // half the straight part
    const Vector2 axis = vertical ? Vector2(0, 1) : Vector2(1, 0);
    const Vector2 side = vertical ? Vector2(1, 0) : Vector2(0, 1);
    for (float sign : {-1.0f, 1.0f}) {
        ShapePiece end;
        end.kind = ShapePiece::Kind::Circle;
        end.points.push_back(center + axis * (sign * half));
        end.radius = radius;
        out.push_back(std::move(end));
        // Without a straight part the second disc would lie exactly on the first.
        if (half == 0) break;
    }
    if (half > 0) {
        ShapePiece body;
        body.kind = ShapePiece::Kind::Polygon;
        for (Vector2 c : {Vector2(-1, -1), Vector2(1, -1), Vector2(1, 1), Vector2(-1, 1)})
            body.points.push_back(center + axis * (c.x * half) + side * (c.y * radius));
        out.push_back(std::move(body));
    }
}

}  // namespace engine
