#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A disc. Its radius scales with the larger of the transform's x and y scale.
class CircleCollider2D : public Collider2D {
public:
    /// Local units.
    float radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    static void Describe(Schema<CircleCollider2D>& s);

private:
    float radius_ = 0.5f;
};

}  // namespace engine
