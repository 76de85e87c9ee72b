/*
 * Turns a chain of points into separate two-point edge pieces and marks the shape dirty after each
 * setter.
 */
#include "engine/physics/EdgeCollider2D.h"

#include "engine/data/Schema.h"

namespace engine {

void EdgeCollider2D::Describe(Schema<EdgeCollider2D>& s) {
    s.Base<Collider2D>();
    s.Field("points", &EdgeCollider2D::points_);
    s.Field("edgeRadius", &EdgeCollider2D::edgeRadius_);
}

void EdgeCollider2D::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeDirty();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    edgeRadius_ = radius < 0 ? 0 : radius;
    MarkShapeDirty();
}

// Three points give two pieces; none or one gives nothing. The offset is added before scaling, so
// it scales too, while the radius stays in world units.
void EdgeCollider2D::BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const {
    const Vector2 o = offset();
    for (size_t i = 1; i < points_.size(); ++i) {
        ShapePiece p;
        p.kind = ShapePiece::Kind::Edge;
        p.points = {(points_[i - 1] + o) * scale, (points_[i] + o) * scale};
        p.radius = edgeRadius_;
        out.push_back(std::move(p));
    }
}

}  // namespace engine
