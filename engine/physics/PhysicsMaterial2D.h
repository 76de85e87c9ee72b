#pragma once

namespace engine {

template <typename T> class Schema;

/// Surface of a collider: how much it grips and how much it bounces. Shared by colliders (or a
/// rigid body, for colliders without one of their own); loadable as a data asset
/// ("Data/Bouncy" reads Data/Bouncy.json: {"friction": 0, "bounciness": 1}).
struct PhysicsMaterial2D {
    /// Coulomb friction, 0 (ice) and up; pairs mix as the square root of the product.
    float friction = 0.4f;
    /// Restitution 0 (no bounce) to 1 (full bounce); pairs take the larger.
    float bounciness = 0.0f;

    static void Describe(Schema<PhysicsMaterial2D>& s);
};

}  // namespace engine
