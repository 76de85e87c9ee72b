#pragma once
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Rubwick::Tools {

/// Meshes the scratch surfaces draw with.
struct MeshGenerator {
    /// A quad of `size` (x, y) whose lower-left corner sits at -offset (z = -offset.z): corners
    /// upper-left, upper-right, lower-right, lower-left with texture coordinates (0, 1), (1, 1),
    /// (1, 0), (0, 0), triangles 0-1-2 and 2-3-0, white corners.
    static engine::Mesh GenerateQuad(engine::Vector3 size, engine::Vector3 offset);
};

}  // namespace Rubwick::Tools
