#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle, optionally with rounded corners.
/// A box whose size was never given (added at run time, or loaded without "size") takes its
/// object's sprite bounds when it wakes (size, and the centre as offset when the offset is zero);
/// with no sprite (or no provider installed) it is a unit square, as game engines do.
class BoxCollider2D : public Collider2D {
public:
    /// Width and height in local units.
    Vector2 size() const { return Given() ? size_ : Vector2(1, 1); }
    void SetSize(Vector2 size);
    /// Corner rounding, world units; grows the shape outwards.
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    static void Describe(Schema<BoxCollider2D>& s);

protected:
    void FitShape() override;

private:
    bool Given() const { return size_.x != 0 || size_.y != 0; }
    Vector2 size_{0, 0};  // (0, 0): not given yet
    float edgeRadius_ = 0;
};

}  // namespace engine
