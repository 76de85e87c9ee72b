#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace engine {

template <typename T> class Schema;

/// Holds the mesh a MeshRenderer on the same object draws. Scene data gives a centred quad by
/// `quadSize`; code sets any mesh.
class MeshFilter : public Component {
public:
    /// Size (local units) of the centred quad made when no mesh was set from code; zero: none.
    Vector2 quadSize{0.0f, 0.0f};

    /// The mesh (the quad of `quadSize` made on first use; null with neither).
    const Mesh* mesh() const;
    /// Replaces the mesh (null clears it).
    void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

    /// Data fields: quadSize.
    static void Describe(Schema<MeshFilter>& s);

private:
    mutable std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
