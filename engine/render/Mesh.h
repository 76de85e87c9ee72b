#pragma once
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Math.h"

namespace engine {

/// A triangle mesh in its object's local space: corner positions (local units), texture
/// coordinates (0..1 over the picture), vertex colours and index triples into the corners.
class Mesh {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    /// Three corner indices per triangle.
    std::vector<int> triangles;

    /// Axis-aligned box around the corners (local units); empty at the origin without any.
    Bounds bounds() const;
    /// Removes every corner and triangle.
    void Clear();
    /// A rectangle of `size` (x, y, local units) whose lower-left corner sits at -offset (z =
    /// -offset.z): corners upper-left, upper-right, lower-right, lower-left with texture
    /// coordinates (0, 1), (1, 1), (1, 0), (0, 0), triangles 0-1-2 and 2-3-0, white corners.
    static Mesh Quad(Vector3 size, Vector3 offset);
};

}  // namespace engine
