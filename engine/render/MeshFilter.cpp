/*
 * Supplies the mesh to draw, building a centred quad when none was set.
 */
#include "engine/render/MeshFilter.h"

#include "engine/data/Schema.h"

namespace engine {

const Mesh* MeshFilter::mesh() const {
    // The quad is cached, so a later change of quadSize shows only after SetMesh(nullptr).
    if (!mesh_ && quadSize.x > 0.0f && quadSize.y > 0.0f) mesh_ = std::make_shared<Mesh>(Mesh::Quad(Vector3(quadSize, 0.0f), Vector3(quadSize * 0.5f, 0.0f)));
    return mesh_.get();
}

void MeshFilter::Describe(Schema<MeshFilter>& s) {
    s.Base<Component>();
    s.Field("quadSize", &MeshFilter::quadSize);
}

}  // namespace engine
