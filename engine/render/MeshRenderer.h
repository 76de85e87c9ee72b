#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class Mesh;
namespace gl { class Texture; }

/// Draws the mesh of the MeshFilter on its object with a picture spread over the mesh's texture
/// coordinates, tinted, and an optional mask texture addressed by the same coordinates (the
/// "masked" material, as on a sprite renderer). Corners are placed in the world's xy plane.
class MeshRenderer : public Renderer {
public:
    /// The picture (its whole sprite rectangle spans texture coordinates 0..1).
    AssetRef<Sprite> texture;
    /// Straight tint, times each corner's colour.
    Color color = Color::white();
    /// Mask texture multiplied into the picture (null: none).
    std::shared_ptr<gl::Texture> maskTexture;
    /// Multiply by 1 - mask instead: hidden where the mask is full.
    bool invertMask = false;

    /// The filter's mesh (null without a filter or mesh).
    const Mesh* mesh() const;
    /// World box of the mesh's local bounds.
    Bounds bounds() const override;
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;

    /// Data fields: the Renderer ones, texture, color, invertMask.
    static void Describe(Schema<MeshRenderer>& s);
};

}  // namespace engine
