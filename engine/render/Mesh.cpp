#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

Bounds Mesh::bounds() const {
    if (vertices.empty()) return Bounds();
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

Mesh Mesh::CentredQuad(Vector2 size) {
    const Vector2 h = size * 0.5f;
    Mesh m;
    m.vertices = {{-h.x, -h.y, 0.0f}, {h.x, -h.y, 0.0f}, {h.x, h.y, 0.0f}, {-h.x, h.y, 0.0f}};
    m.uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    m.colors.assign(4, Color::white());
    m.triangles = {0, 1, 2, 2, 3, 0};
    return m;
}

}  // namespace engine
