/*
 * Pixel work in main memory on tightly packed R8 or RGBA8 images: access, fill, copy, crop,
 * resize, premultiply and bounds. Colours passed in are straight, and the premultiplied flag
 * decides whether SetPixel scales them by alpha before storing. Copies and resizes work on the
 * stored bytes, so the flag has to travel with the pixels. Resizing first works out source weights
 * for each output column and row, then applies them in two passes.
 */
#include "engine/render/gl/Image.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::gl {
namespace {

// Clamping first keeps the cast in range; 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(math::Clamp01(v) * 255.0f)); }

// One output sample of a separable resampling pass: which source texels and their weights.
struct Tap {
    // weights[k] belongs to source texel first + k.
    int first = 0;
    std::vector<float> weights;
};

// Triangle filter whose support widens with the shrink factor, so shrinking averages every texel.
std::vector<Tap> BuildTaps(int in, int out) {
    // Shrinking 4 texels to 2 gives scale 2 and support 2. Output 0 is centred at 0.5 and takes
    // texels 0 to 2 with weights 0.75, 0.75 and 0.25, which the division by their sum 1.75 turns
    // into about 0.43, 0.43 and 0.14.
    std::vector<Tap> taps(static_cast<std::size_t>(out));
    const float scale = static_cast<float>(in) / static_cast<float>(out);
    // A support of at least 1 makes enlarging a plain linear blend of neighbouring texels.
    const float support = std::max(1.0f, scale);
    for (int i = 0; i < out; ++i) {
        // The halves map texel centres onto texel centres; without them the picture would shift.
        const float centre = (static_cast<float>(i) + 0.5f) * scale - 0.5f;
        // The +1 here and the -1 below leave out texels exactly at the support's edge, whose
        // weight would be 0.
        int lo = static_cast<int>(std::floor(centre - support)) + 1;
        int hi = static_cast<int>(std::ceil(centre + support)) - 1;
        lo = std::max(lo, 0);
        hi = std::min(hi, in - 1);
        Tap& t = taps[static_cast<std::size_t>(i)];
        t.first = lo;
        float sum = 0;
        for (int s = lo; s <= hi; ++s) {
            float w = 1.0f - std::fabs(static_cast<float>(s) - centre) / support;
            w = std::max(w, 0.0f);
            t.weights.push_back(w);
            sum += w;
        }
        if (sum <= 0.0f) {  // degenerate: nearest texel
            t.first = std::clamp(static_cast<int>(std::lround(centre)), 0, in - 1);
            t.weights.assign(1, 1.0f);
        } else {
            // Weights must sum to 1: near a border some taps are cut off, and the edge would
            // otherwise darken.
            for (float& w : t.weights) w /= sum;
        }
    }
    return taps;
}

}  // namespace

int BytesPerPixel(PixelFormat format) { return format == PixelFormat::R8 ? 1 : 4; }

// Negative sizes become 0 and every byte starts at zero. The product is formed in size_t, so large
// images do not overflow int.
Image::Image(int width, int height, PixelFormat format)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), format_(format),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
              static_cast<std::size_t>(BytesPerPixel(format)), 0) {}

Color Image::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const std::uint8_t* p = row(y) + x * BytesPerPixel(format_);
    if (format_ == PixelFormat::R8) {
        float v = p[0] / 255.0f;
        // The single channel fills all four, so a mask reads the same through alpha as through
        // red.
        return {v, v, v, v};
    }
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

Color Image::GetStraightPixel(int x, int y) const {
    Color c = GetPixel(x, y);
    // Undoes the alpha scaling; R8 is left alone because its channels are copies of one value.
    // Zero alpha returns clear before the division, and the clamp catches colour bytes larger than
    // their alpha.
    if (format_ == PixelFormat::RGBA8 && premultiplied) {
        if (c.a <= 0.0f) return Color::clear();
        c.r = math::Clamp01(c.r / c.a);
        c.g = math::Clamp01(c.g / c.a);
        c.b = math::Clamp01(c.b / c.a);
    }
    return c;
}

void Image::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = row(y) + x * BytesPerPixel(format_);
    if (format_ == PixelFormat::R8) {
        p[0] = ToByte(c.r);
        return;
    }
    // Alpha is clamped before it scales the colour, matching the alpha that gets stored. Straight
    // (1, 0.5, 0, 0.5) is stored as 128, 64, 0, 128 when premultiplied.
    const float m = premultiplied ? math::Clamp01(c.a) : 1.0f;
    p[0] = ToByte(c.r * m);
    p[1] = ToByte(c.g * m);
    p[2] = ToByte(c.b * m);
    p[3] = ToByte(c.a);
}

void Image::Fill(Color c) {
    if (empty()) return;
    // Writing one texel through SetPixel applies the format and premultiply rules once; the rest
    // are byte copies of it.
    SetPixel(0, 0, c);
    const int bpp = BytesPerPixel(format_);
    std::uint8_t texel[4];
    std::memcpy(texel, data(), static_cast<std::size_t>(bpp));
    // A canvas can be 2048 px square: one colour byte for all, or whole texels of a fixed size,
    // which the compiler stores as words (a copy of a variable size a texel took milliseconds).
    if (std::all_of(texel + 1, texel + bpp, [&](std::uint8_t b) { return b == texel[0]; })) {
        std::memset(pixels_.data(), texel[0], pixels_.size());
    } else if (bpp == 4) {
        for (std::size_t i = 0; i < pixels_.size(); i += 4) std::memcpy(&pixels_[i], texel, 4);
    } else {
        for (std::size_t i = 0; i < pixels_.size(); i += static_cast<std::size_t>(bpp))
            std::memcpy(&pixels_[i], texel, static_cast<std::size_t>(bpp));
    }
}

// Copies raw bytes without blending. Differing formats leave the target untouched, but the
// premultiplied flags are not compared, so the caller must pass images that agree.
void Image::Blit(const Image& src, int x, int y) {
    if (src.format_ != format_) return;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + src.width_, width_), y1 = std::min(y + src.height_, height_);
    if (x0 >= x1 || y0 >= y1) return;
    const int bpp = BytesPerPixel(format_);
    // Source positions are relative to the unclipped corner: with x = -3, target column 0 takes
    // source column 3.
    for (int ty = y0; ty < y1; ++ty)
        std::memcpy(row(ty) + x0 * bpp, src.row(ty - y) + (x0 - x) * bpp,
                    static_cast<std::size_t>((x1 - x0) * bpp));
}

Image Image::Crop(RectInt area) const {
    const int x0 = std::max(area.x, 0), y0 = std::max(area.y, 0);
    const int x1 = std::min(area.xMax(), width_), y1 = std::min(area.yMax(), height_);
    // The result covers just the overlap, so it can be smaller than the requested area, and its
    // origin is the clipped corner.
    Image out(std::max(x1 - x0, 0), std::max(y1 - y0, 0), format_);
    out.premultiplied = premultiplied;
    const int bpp = BytesPerPixel(format_);
    for (int ty = y0; ty < y1; ++ty)
        std::memcpy(out.row(ty - y0), row(ty) + x0 * bpp, static_cast<std::size_t>(out.stride()));
    return out;
}

namespace {

// The two passes with the channel count known, so the inner loops unroll.
template <int Ch>
void ResizeInto(const std::uint8_t* src, int srcHeight, int srcStride, std::uint8_t* dst, int width,
                int height, int dstStride, const std::vector<Tap>& xTaps, const std::vector<Tap>& yTaps) {
    // Horizontal pass into floats, then vertical pass into bytes.
    std::vector<float> mid(static_cast<std::size_t>(width) * static_cast<std::size_t>(srcHeight) * Ch);
    // This pass changes the width alone: mid has the new width but still srcHeight rows. Its zero
    // initialisation matters, since the loop adds into it.
    for (int y = 0; y < srcHeight; ++y) {
        const std::uint8_t* in = src + static_cast<std::ptrdiff_t>(y) * srcStride;
        float* out = &mid[static_cast<std::size_t>(y) * width * Ch];
        for (int x = 0; x < width; ++x, out += Ch) {
            const Tap& t = xTaps[static_cast<std::size_t>(x)];
            const std::uint8_t* s = in + t.first * Ch;
            for (float w : t.weights) {
                for (int c = 0; c < Ch; ++c) out[c] += w * s[c];
                s += Ch;
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const Tap& t = yTaps[static_cast<std::size_t>(y)];
        std::uint8_t* out = dst + static_cast<std::ptrdiff_t>(y) * dstStride;
        const float* base = &mid[static_cast<std::size_t>(t.first) * width * Ch];
        for (int x = 0; x < width; ++x) {
            float acc[Ch] = {};
            const float* s = base + static_cast<std::size_t>(x) * Ch;
            for (float w : t.weights) {
                for (int c = 0; c < Ch; ++c) acc[c] += w * s[c];
                // One whole row of mid further on is the same column in the next source row.
                s += static_cast<std::size_t>(width) * Ch;
            }
            for (int c = 0; c < Ch; ++c) out[x * Ch + c] = RoundToByte(acc[c]);
        }
    }
}

}  // namespace

Image Image::Resized(int width, int height) const {
    width = std::max(width, 0);
    height = std::max(height, 0);
    Image out(width, height, format_);
    out.premultiplied = premultiplied;
    // An empty source leaves the requested size filled with zeros.
    if (empty() || out.empty()) return out;
    // Same size returns an exact copy without a trip through floats.
    if (width == width_ && height == height_) return *this;
    const auto xTaps = BuildTaps(width_, width);
    const auto yTaps = BuildTaps(height_, height);
    if (BytesPerPixel(format_) == 4)
        ResizeInto<4>(data(), height_, stride(), out.data(), width, height, out.stride(), xTaps, yTaps);
    else
        ResizeInto<1>(data(), height_, stride(), out.data(), width, height, out.stride(), xTaps, yTaps);
    return out;
}

void Image::Premultiply() {
    // The flag makes a second call harmless; multiplying twice would darken the colours.
    if (format_ != PixelFormat::RGBA8 || premultiplied) return;
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        const unsigned a = pixels_[i + 3];
        // Adding 127 rounds the integer division to nearest: 200 at alpha 128 gives 25727 / 255 =
        // 100.
        for (int c = 0; c < 3; ++c) pixels_[i + c] = static_cast<std::uint8_t>((pixels_[i + c] * a + 127) / 255);
    }
    premultiplied = true;
}

RectInt Image::OpaqueBounds(int threshold) const {
    // The bounds start inside out, so the first hit sets all four, and x1 still at -1 means there
    // was none.
    int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
    const int bpp = BytesPerPixel(format_);
    const int channel = format_ == PixelFormat::R8 ? 0 : 3;
    for (int y = 0; y < height_; ++y) {
        const std::uint8_t* r = row(y);
        for (int x = 0; x < width_; ++x) {
            // The comparison is strict: threshold 0 accepts any nonzero value, and 255 accepts
            // nothing.
            if (r[x * bpp + channel] > threshold) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0) return {};
    // Both ends are inclusive, hence the +1: columns 3 to 5 are 3 wide.
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

}  // namespace engine::gl
