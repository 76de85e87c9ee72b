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
    /// A centred rectangle of `size` (local units) with texture coordinates 0..1 and white corners.
    static Mesh CentredQuad(Vector2 size);
};

}  // namespace engine
