/*
 * Draws a sprite either as one submitted sprite draw (Simple and Sliced) or as one quad per copy
 * laid out on the CPU (Tiled). The bounds build on each other: drawnSize gives the extent,
 * localBounds places it about the pivot and flips it, and bounds takes the result to world space.
 * Draw works from the same fields, so a change to how they place the picture has to be made in
 * both. A new field that changes the picture also belongs in AddDrawState.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawFingerprint.h"
#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/data/Schema.h"
#include "engine/render/RenderBounds.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderTexture.h"

namespace engine {

void SpriteRenderer::SetMaskTexture(const std::shared_ptr<RenderTexture>& mask) {
    // Keeps the texture object the mask has now, so call this again if the mask later gets another
    // one.
    maskTexture = mask ? mask->texture() : nullptr;
}

Vector2 SpriteRenderer::drawnSize() const {
    if (drawMode == SpriteDrawMode::Simple) return sprite ? sprite->size() : Vector2(0.0f);
    return size;
}

Bounds SpriteRenderer::localBounds() const {
    if (!sprite) return Bounds();
    const Vector2 s = drawnSize();
    // The pivot is a fraction of the size: pivot (0.5, 0) with size (2, 4) gives lo (-1, 0) and hi
    // (1, 4).
    Vector2 lo = -sprite->pivot() * s, hi = lo + s;
    // Flipping mirrors the area about the pivot.
    if (flipX) {
        // Negating swaps the ends, so they trade places to keep lo below hi: -0.5..1.5 becomes
        // -1.5..0.5.
        const float a = -hi.x, b = -lo.x;
        lo.x = a;
        hi.x = b;
    }
    if (flipY) {
        const float a = -hi.y, b = -lo.y;
        lo.y = a;
        hi.y = b;
    }
    return Bounds(Vector3((lo + hi) * 0.5f, 0.0f), Vector3(hi - lo, 0.0f));
}

Bounds SpriteRenderer::bounds() const {
    if (!sprite) return Renderer::bounds();
    const Bounds local = localBounds();
    return TransformedRectBounds(transform()->localToWorldMatrix(), Vector2(local.min()), Vector2(local.max()));
}

void SpriteRenderer::Draw(RenderContext& ctx) {
    if (!sprite) return;
    const gl::SpriteFrame& frame = sprite->frame();
    if (!frame.valid()) return;
    const Matrix4& world = transform()->localToWorldMatrix();
    gl::Material material = gl::Material::Masked(maskTexture, invertMask);

    if (drawMode != SpriteDrawMode::Tiled) {
        gl::SpriteDraw d;
        d.world = world;
        d.color = color;
        d.flipX = flipX;
        d.flipY = flipY;
        d.mode = drawMode == SpriteDrawMode::Sliced ? gl::SpriteDrawMode::Sliced : gl::SpriteDrawMode::Simple;
        if (drawMode == SpriteDrawMode::Sliced) d.size = size;
        d.uvScale = uvScale;
        d.uvOffset = uvOffset;
        d.material = std::move(material);
        ctx.Submit(frame, d);
        return;
    }

    // Tiled: whole copies of the sprite from the bottom-left corner, the last ones cut.
    const Vector2 tile = frame.worldSize();
    // Rejects empty areas before the divisions below.
    if (tile.x <= 0 || tile.y <= 0 || size.x <= 0 || size.y <= 0) return;
    constexpr int kMaxTiles = 4096;  // a guard against a tiny sprite over a huge area
    const int cols = static_cast<int>(std::ceil(size.x / tile.x)), rows = static_cast<int>(std::ceil(size.y / tile.y));
    // The product is taken in long long so that it can't overflow an int. Past the limit nothing
    // is drawn, not even a part.
    if (static_cast<long long>(cols) * rows > kMaxTiles) return;
    // The pivot applies to the whole tiled area, not to one copy.
    const Vector2 origin = -frame.pivot * size;
    const float sx = flipX ? -1.0f : 1.0f, sy = flipY ? -1.0f : 1.0f;
    const Rect& r = frame.uv;
    for (int row = 0; row < rows; ++row) {
        const float y0 = static_cast<float>(row) * tile.y, y1 = std::min(y0 + tile.y, size.y);
        for (int col = 0; col < cols; ++col) {
            const float x0 = static_cast<float>(col) * tile.x, x1 = std::min(x0 + tile.x, size.x);
            // The share of this copy that is visible: 1 for a whole one, 0.5 when the edge cuts it
            // in half.
            const float fx = (x1 - x0) / tile.x, fy = (y1 - y0) / tile.y;
            const Vector2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
            // Scaling by fx crops a cut copy instead of squeezing it: with r.x 0.25, r.width 0.5,
            // fx 0.5 and default offset and scale, u runs from 0.25 to 0.5.
            const float u0 = r.x + uvOffset.x * r.width, u1 = r.x + (fx * uvScale.x + uvOffset.x) * r.width;
            const float v0 = r.y + uvOffset.y * r.height, v1 = r.y + (fy * uvScale.y + uvOffset.y) * r.height;
            const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            Vector2 pos[4];
            for (int i = 0; i < 4; ++i) {
                // The sign comes after the pivot offset, so the area mirrors as a whole: with
                // flipX the first column is at the right and the cut one at the left.
                const Vector2 l((origin.x + local[i].x) * sx, (origin.y + local[i].y) * sy);
                pos[i] = Vector2(world * Vector4(l, 0.0f, 1.0f));
            }
            ctx.SubmitQuad(frame.texture, pos, uv, color, material);
        }
    }
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& s) {
    RegisterEnum<SpriteDrawMode>(
        {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}});
    s.Base<Renderer>();
    s.Field("sprite", &SpriteRenderer::sprite);
    s.Field("color", &SpriteRenderer::color);
    s.Field("flipX", &SpriteRenderer::flipX);
    s.Field("flipY", &SpriteRenderer::flipY);
    s.Field("drawMode", &SpriteRenderer::drawMode);
    s.Field("size", &SpriteRenderer::size);
    s.Field("uvOffset", &SpriteRenderer::uvOffset);
    s.Field("uvScale", &SpriteRenderer::uvScale);
    s.Field("invertMask", &SpriteRenderer::invertMask);
}

void SpriteRenderer::AddDrawState(DrawFingerprint& print) const {
    Renderer::AddDrawState(print);
    // The sprite counts by address, so swapping in another sprite object changes the print.
    print.Add(static_cast<const void*>(sprite.get()), color, flipX, flipY, drawMode, size, uvOffset, uvScale,
              maskTexture, invertMask);
}

}  // namespace engine
