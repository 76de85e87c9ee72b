#pragma once
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Rubwick::Tools {

/// Meshes the scratch surfaces draw with.
struct MeshGenerator {
    /// The engine's quad of `size` with its lower-left corner at -offset (see engine::Mesh::Quad).
    static engine::Mesh GenerateQuad(engine::Vector3 size, engine::Vector3 offset) {
        return engine::Mesh::Quad(size, offset);
    }
};

}  // namespace Rubwick::Tools
