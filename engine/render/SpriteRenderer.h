#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/data/AssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class RenderTexture;
namespace gl { class Texture; }

/// How a sprite renderer fills its area.
enum class SpriteDrawMode {
    /// The sprite at its own size (times the transform's scale); `size` is ignored.
    Simple,
    /// 9-slice at `size`: the sprite's border keeps its size, edges and centre stretch.
    Sliced,
    /// The whole sprite repeated across `size` from the bottom-left; the last row and column are
    /// cut. Borders are not treated specially.
    Tiled,
};

/// Draws a sprite at its transform, tinted, optionally flipped, sliced or tiled, with a texture
/// offset and scale (use repeating art, e.g. an art id with "wrap=repeat", when the offset scrolls)
/// and an optional mask texture (the "masked" material: the sprite is multiplied by the mask's
/// alpha, or by 1 - alpha with invertMask; the mask spans the drawn sprite).
class SpriteRenderer : public Renderer {
public:
    /// The picture; nothing is drawn without one.
    AssetRef<Sprite> sprite;
    /// Straight tint; alpha fades the sprite.
    Color color = Color::white();
    /// Mirror about the pivot.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Drawn size in local units for Sliced and Tiled.
    Vector2 size{1.0f, 1.0f};
    /// Texture coordinates across the sprite: uv = rect.min + (f * uvScale + uvOffset) * rect.size.
    Vector2 uvOffset{0.0f, 0.0f};
    Vector2 uvScale{1.0f, 1.0f};
    /// Mask texture multiplied into the sprite (null: a plain sprite).
    std::shared_ptr<gl::Texture> maskTexture;
    /// Multiply by 1 - mask instead: hidden where the mask is full (a scratch surface).
    bool invertMask = false;

    /// Sets the sprite from code (no resource path).
    void SetSprite(std::shared_ptr<Sprite> s) { sprite = AssetRef<Sprite>(std::move(s), {}); }
    /// Uses a render texture's colour as the mask texture (null clears it).
    void SetMaskTexture(const std::shared_ptr<RenderTexture>& mask);
    /// Alpha of `color`.
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    /// The area drawn, in local units before flipping: the sprite's size (Simple) or `size`.
    Vector2 drawnSize() const;
    /// Local bounds (relative to the transform's origin, z extent 0); empty without a sprite.
    Bounds localBounds() const;
    /// World-space axis-aligned bounds of the drawn area.
    Bounds bounds() const override;
    void Draw(RenderContext& ctx) override;
    void AddDrawState(DrawFingerprint& print) const override;

    static void Describe(Schema<SpriteRenderer>& s);
};

}  // namespace engine
