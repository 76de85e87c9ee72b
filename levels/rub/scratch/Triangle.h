#pragma once
#include "engine/core/Math.h"

namespace Rubwick::Core::Data {

/// Three corners of the surface (its local units) with their texture coordinates: the affine map
/// from the surface's plane to the picture that a perspective view reads hits through.
struct Triangle {
    engine::Vector3 v0{0.0f}, v1{0.0f}, v2{0.0f};
    engine::Vector2 uv0{0.0f}, uv1{0.0f}, uv2{0.0f};

    Triangle() = default;
    /// The corners of a surface of `size` (w, h) centred on its origin: lower-left, upper-left and
    /// upper-right, with texture coordinates (0, 0), (0, 1), (1, 1).
    explicit Triangle(engine::Vector2 size);

    /// Texture coordinate of a point of the plane (x and y used): barycentric weights, each signed
    /// by its sub-triangle's orientation, so points outside the triangle extend the map. Zero when
    /// the triangle is degenerate.
    engine::Vector2 GetUV(engine::Vector3 point) const;
};

}  // namespace Rubwick::Core::Data
