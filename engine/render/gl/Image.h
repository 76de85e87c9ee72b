#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine::gl {

/// Texel layouts the GPU layer uses: 8-bit RGBA (bytes R, G, B, A) and 8-bit single channel.
enum class PixelFormat { RGBA8, R8 };

/// Bytes per texel of a format (4 or 1).
int BytesPerPixel(PixelFormat format);

/// A channel value on the 0..255 scale rounded as std::lround does and clamped to a byte (NaN
/// gives 0), without the library call: pixel loops call it per channel.
inline std::uint8_t RoundToByte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 255.0f) return 255;
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(v) + 0.5));  // exact in double
}

/// Integer rectangle in pixels: minimum corner and size, origin bottom-left, y up.
struct RectInt {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const RectInt&) const = default;
    /// True when it holds no pixel.
    bool empty() const { return width <= 0 || height <= 0; }
    int xMax() const { return x + width; }
    int yMax() const { return y + height; }
    /// True when the two rectangles share at least one pixel.
    bool Overlaps(const RectInt& o) const {
        return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax();
    }
};

/// A CPU pixel buffer. Row 0 is the bottom row (as GL stores textures), so (x, y) has its origin at
/// the bottom-left like texture coordinates. RGBA images made by this layer hold premultiplied
/// colour (`premultiplied` says so); R8 images hold one coverage/mask value per pixel.
class Image {
public:
    Image() = default;
    /// A transparent (all zero) image; sizes below 0 are treated as 0.
    Image(int width, int height, PixelFormat format = PixelFormat::RGBA8);

    /// Size in pixels and texel layout.
    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    /// True when it has no pixels.
    bool empty() const { return width_ <= 0 || height_ <= 0; }
    /// Bytes per row (no padding).
    int stride() const { return width_ * BytesPerPixel(format_); }

    /// True when RGB are premultiplied by alpha (every RGBA image this layer makes).
    bool premultiplied = true;

    /// The texels, row 0 (the bottom row) first.
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size(); }
    /// The first texel of row `y` (0 is the bottom row).
    std::uint8_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * stride(); }
    const std::uint8_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * stride(); }

    /// The stored texel as 0..1 values (R8 reads as (v, v, v, v)); clear outside the image.
    Color GetPixel(int x, int y) const;
    /// The texel with premultiplication undone: the colour an artist would name.
    Color GetStraightPixel(int x, int y) const;
    /// Stores a colour given straight (premultiplied first when the image is); ignored outside.
    void SetPixel(int x, int y, Color straight);
    /// Sets every texel to a straight colour.
    void Fill(Color straight);

    /// Copies `src` (same format) with its bottom-left at (x, y); clipped to this image.
    void Blit(const Image& src, int x, int y);
    /// The pixels inside `area` (clipped) as a new image.
    Image Crop(RectInt area) const;
    /// A resampled copy (triangle filter: bilinear when enlarging, area-averaging when shrinking).
    Image Resized(int width, int height) const;
    /// Converts straight RGBA to premultiplied (no-op when already premultiplied or R8).
    void Premultiply();
    /// Smallest rectangle holding every texel with alpha above `threshold` (0..255); empty when none.
    RectInt OpaqueBounds(int threshold = 0) const;

private:
    int width_ = 0, height_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace engine::gl
