/*
 * Describes a sprite as a rectangle of a texture and answers CPU pixel queries about it.
 * FromTexture clips the rectangle and derives `uv` from the result; the reading methods take
 * sprite-local positions and shift them to wherever the texels are kept. AlphaAtUV goes through
 * GetPixel, and both GetPixel and CopyPixels prefer `picture` to the texture.
 */
#include "engine/render/gl/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

Vector2 SpriteFrame::worldSize() const {
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return pixelSize() / ppu;
}

Color SpriteFrame::GetPixel(int x, int y) const {
    if (!texture || x < 0 || y < 0 || x >= rect.width || y >= rect.height) return Color::clear();
    // With pictureOrigin (1, 1), sprite pixel (0, 0) is texel (1, 1) of the picture.
    if (picture) return picture->GetStraightPixel(pictureOrigin.x + x, pictureOrigin.y + y);
    const auto c = texture->ReadPixel(rect.x + x, rect.y + y, true);
    if (!c) {
        texture->ReportMissingPixelsOnce();
        return Color::clear();
    }
    return *c;
}

Image SpriteFrame::CopyPixels() const {
    if (rect.empty()) return {};
    if (picture) return picture->Crop({pictureOrigin.x, pictureOrigin.y, rect.width, rect.height});
    if (const Image* pixels = texture ? texture->pixels() : nullptr) return pixels->Crop(rect);
    return {};
}

float SpriteFrame::AlphaAtUV(Vector2 uv) const {
    if (rect.empty()) return 0.0f;
    const int x = static_cast<int>(std::floor(uv.x * static_cast<float>(rect.width)));
    const int y = static_cast<int>(std::floor(uv.y * static_cast<float>(rect.height)));
    if (uv.x < 0 || uv.y < 0 || uv.x > 1 || uv.y > 1) return 0.0f;
    // A uv of exactly 1 on an 8-texel side gives index 8, which is brought back to 7.
    return GetPixel(std::min(x, rect.width - 1), std::min(y, rect.height - 1)).a;
}

SpriteFrame SpriteFrame::FromTexture(std::shared_ptr<Texture> texture, RectInt r, Vector2 pivot, float ppu,
                                     Vector4 border) {
    SpriteFrame f;
    if (!texture) return f;
    // Edges are clamped, not the size: x = -4 with width 10 on a 64-texel texture leaves x0 = 0,
    // x1 = 6 and a width of 6. The pivot is not adjusted, so it is a fraction of the clipped
    // rectangle.
    const int x0 = std::clamp(r.x, 0, texture->width()), y0 = std::clamp(r.y, 0, texture->height());
    const int x1 = std::clamp(r.xMax(), 0, texture->width()), y1 = std::clamp(r.yMax(), 0, texture->height());
    f.rect = {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    f.uv = {static_cast<float>(f.rect.x) / tw, static_cast<float>(f.rect.y) / th, static_cast<float>(f.rect.width) / tw,
            static_cast<float>(f.rect.height) / th};
    f.texture = std::move(texture);
    f.pivot = pivot;
    f.pixelsPerUnit = ppu > 0 ? ppu : 100.0f;
    f.border = glm::max(border, Vector4(0.0f));
    return f;
}

}  // namespace engine::gl
