#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// A picture to draw: a rectangle of a texture (usually an atlas page) with the sprite's pivot,
/// pixels per unit and 9-slice border. Cheap to copy.
struct SpriteFrame {
    /// The texture the sprite reads (an atlas page, its own texture, or a render target's).
    std::shared_ptr<Texture> texture;
    /// The sprite's texels inside the texture (pixels, origin bottom-left).
    RectInt rect;
    /// The same rectangle in texture coordinates 0..1 (v up).
    Rect uv;
    /// Pivot as a fraction of the rectangle (0.5, 0.5 is the centre); the sprite's local origin.
    Vector2 pivot{0.5f, 0.5f};
    /// Texels per world unit.
    float pixelsPerUnit = 100.0f;
    /// 9-slice border in pixels: left, bottom, right, top (all 0 for a plain sprite).
    Vector4 border{0.0f};
    /// The CPU picture holding the sprite's texels, when the art cache made it (pixel reads go
    /// there straight), and where the sprite's bottom-left texel sits in it; null: reads go
    /// through the texture.
    std::shared_ptr<const Image> picture;
    glm::ivec2 pictureOrigin{0, 0};

    /// True when there is something to draw.
    bool valid() const { return texture != nullptr && !rect.empty(); }
    /// Size in pixels.
    int width() const { return rect.width; }
    int height() const { return rect.height; }
    /// Size in pixels.
    Vector2 pixelSize() const { return {static_cast<float>(rect.width), static_cast<float>(rect.height)}; }
    /// Size in world units (pixels / pixelsPerUnit).
    Vector2 worldSize() const;
    /// True when any 9-slice border is set.
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }

    /// The straight (not premultiplied) colour of sprite pixel (x, y), origin bottom-left of the
    /// sprite; transparent outside it or when the texture keeps no CPU pixels (one logged error).
    Color GetPixel(int x, int y) const;
    /// Alpha at a sprite UV (0..1 over the sprite), nearest texel.
    float AlphaAtUV(Vector2 uv) const;
    /// True when the sprite's texels can be read on the CPU (its own picture, or a texture that
    /// keeps its pixels); false for a render target's colour.
    bool hasPixels() const { return picture != nullptr || (texture && texture->pixels()); }
    /// A copy of the sprite's texels as stored (premultiplied RGBA), origin bottom-left of the
    /// sprite; empty when they cannot be read on the CPU.
    Image CopyPixels() const;

    /// A sprite made at run time from a texture rectangle (pixels, clipped to the texture).
    static SpriteFrame FromTexture(std::shared_ptr<Texture> texture, RectInt rect, Vector2 pivot = {0.5f, 0.5f},
                                   float pixelsPerUnit = 100.0f, Vector4 border = Vector4(0.0f));
    /// The whole texture as a sprite.
    static SpriteFrame FromTexture(std::shared_ptr<Texture> texture) {
        const int w = texture ? texture->width() : 0, h = texture ? texture->height() : 0;
        return FromTexture(std::move(texture), {0, 0, w, h});
    }
};

}  // namespace engine::gl
