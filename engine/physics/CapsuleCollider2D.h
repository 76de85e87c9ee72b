#pragma once
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsEnums.h"

namespace engine {

/// A rectangle with round ends along its long axis (built from two discs and a box).
class CapsuleCollider2D : public Collider2D {
public:
    /// Overall width and height, local units; the ends' diameter is the size across `direction`.
    Vector2 size() const { return size_; }
    void SetSize(Vector2 size);
    CapsuleDirection2D direction() const { return direction_; }
    void SetDirection(CapsuleDirection2D direction);

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    static void Describe(Schema<CapsuleCollider2D>& s);

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
