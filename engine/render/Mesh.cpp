/*
 * Measures a mesh, empties it and builds textured quads.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds();
    // Starting from a real corner rather than zero keeps the origin out of the box of a mesh that
    // lies away from it.
    Vector3 lo = vertices.front(), hi = vertices.front();
    for (const Vector3& v : vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

Mesh Mesh::Quad(Vector3 size, Vector3 offset) {
    Mesh m;
    // An offset of half the size centres the quad: size (2, 4) with offset (1, 2) spans (-1, -2)
    // to (1, 2).
    const float z = -offset.z;
    m.vertices = {{-offset.x, size.y - offset.y, z},
                  {size.x - offset.x, size.y - offset.y, z},
                  {size.x - offset.x, -offset.y, z},
                  {-offset.x, -offset.y, z}};
    m.uv = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    m.triangles = {0, 1, 2, 2, 3, 0};
    m.colors.assign(4, Color::white());
    return m;
}

}  // namespace engine
