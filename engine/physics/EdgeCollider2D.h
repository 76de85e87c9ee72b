#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// An open chain of line segments (two-sided), optionally thickened by a radius.
class EdgeCollider2D : public Collider2D {
public:
    /// At least two points, local units; fewer makes no shape.
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);
    /// Thickness around the segments, world units.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    static void Describe(Schema<EdgeCollider2D>& s);

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0;
};

}  // namespace engine
