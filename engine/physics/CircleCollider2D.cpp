/*
 * Stores a radius and hands it out as a single circle piece, scaled when the piece is built.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/data/Schema.h"

namespace engine {

void CircleCollider2D::Describe(Schema<CircleCollider2D>& s) {
    s.Base<Collider2D>();
    s.Field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
}

void CircleCollider2D::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    ShapePiece p;
    p.kind = ShapePiece::Kind::Circle;
    p.points.push_back(offset() * scale);
    // Absolute values keep mirrored objects positive: radius 0.5 under scale (-3, 2) gives 1.5.
    // The centre above scales per axis.
    p.radius = radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.push_back(std::move(p));
}

}  // namespace engine
