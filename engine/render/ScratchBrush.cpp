/*
 * Produces the coverage grids that scratch masks stamp with, either from a sprite's alpha channel
 * or computed as a disc. Both builders return an empty brush when they have nothing to work from,
 * so callers can test empty() instead of handling an error.
 */
#include "engine/render/ScratchBrush.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"

namespace engine {

// Out-of-range positions repeat the edge: in a brush 8 wide, x = -3 reads column 0 and x = 20
// reads column 7.
std::uint8_t ScratchBrush::At(int x, int y) const {
    if (empty()) return 0;
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return coverage[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

ScratchBrush ScratchBrush::FromSprite(const Sprite& sprite) {
    ScratchBrush brush;
    const gl::Image pixels = sprite.CopyPixels();
    // The format check matters because the loop below steps four bytes per texel and takes the
    // fourth, alpha.
    if (pixels.empty() || pixels.format() != gl::PixelFormat::RGBA8) {
        LogError("scratch brush: the sprite '{}' has no CPU pixels to take the brush from", sprite.name);
        return brush;
    }
    brush.width = pixels.width();
    brush.height = pixels.height();
    brush.coverage.resize(static_cast<size_t>(brush.width) * static_cast<size_t>(brush.height));
    for (int y = 0; y < brush.height; ++y) {
        const std::uint8_t* row = pixels.row(y);
        for (int x = 0; x < brush.width; ++x)
            brush.coverage[static_cast<size_t>(y) * static_cast<size_t>(brush.width) + static_cast<size_t>(x)] =
                row[x * 4 + 3];
    }
    return brush;
}

ScratchBrush ScratchBrush::Disc(int diameter) {
    ScratchBrush brush;
    if (diameter <= 0) return brush;
    brush.width = brush.height = diameter;
    brush.coverage.resize(static_cast<size_t>(diameter) * static_cast<size_t>(diameter));
    const float r = 0.5f * static_cast<float>(diameter);
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - r, dy = static_cast<float>(y) + 0.5f - r;
            // Coverage falls from 1 to 0 as the texel centre goes from half a texel inside the
            // radius to half a texel outside. With diameter 4 (r = 2), the corner centre is 2.12
            // away, giving 0.379 and a stored 97.
            const float inside = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            brush.coverage[static_cast<size_t>(y) * static_cast<size_t>(diameter) + static_cast<size_t>(x)] =
                static_cast<std::uint8_t>(std::lround(inside * 255.0f));
        }
    return brush;
}

}  // namespace engine
