#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Image.h"

namespace engine::gl {

/// How a texture is sampled between texels.
enum class FilterMode { Linear, Nearest };
/// What texture coordinates outside 0..1 read.
enum class WrapMode { Clamp, Repeat };

/// Sampling settings of a texture.
struct TextureOptions {
    /// Filtering between texels and wrapping outside 0..1.
    FilterMode filter = FilterMode::Linear;
    WrapMode wrap = WrapMode::Clamp;
};

/// A GPU texture, RGBA8 or R8. R8 textures sample as (r, r, r, r), so one channel works both as a
/// mask value and as premultiplied white.
///
/// A texture made from CPU pixels keeps them: the GL object is created (or rebuilt after the
/// context was lost or replaced) from that copy on first use, sub-rectangle uploads update both,
/// and GetPixel-style access reads it. A paged texture (an atlas page) is GPU storage that keeps
/// only the pictures placed in it: they are uploaded by sub-rectangles, read for pixel queries
/// and uploaded again after a context loss; the rest of it is undefined and never sampled. A
/// GPU-only texture (a render target's colour) keeps nothing on the CPU and comes back empty
/// after a context loss.
class Texture {
public:
    /// A texture holding `pixels` (kept on the CPU). No GL call is made until first use.
    static std::shared_ptr<Texture> FromImage(Image pixels, TextureOptions options = {});
    /// GPU-only storage of the given size; its contents are undefined until cleared or drawn.
    static std::shared_ptr<Texture> CreateGpuOnly(int width, int height, PixelFormat format, TextureOptions options = {});
    /// RGBA8 storage of the given size holding only what Place() puts in it (see the class
    /// comment). No GL call is made until first use.
    static std::shared_ptr<Texture> CreatePaged(int width, int height, TextureOptions options = {});

    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Size in pixels, format and sampling settings.
    int width() const { return width_; }
    int height() const { return height_; }
    PixelFormat format() const { return format_; }
    const TextureOptions& options() const { return options_; }

    /// The CPU copy, or null for a GPU-only texture.
    const Image* pixels() const { return keepsPixels_ ? &cpu_ : nullptr; }

    /// Replaces the texels of `area` (pixels, origin bottom-left) with `src`, which must have the
    /// area's size and the texture's format. Updates the CPU copy and, when the GL object exists,
    /// the GPU at once. Logs one error and returns false on a size/format mismatch or an area
    /// outside the texture.
    bool Upload(RectInt area, const Image& src);
    /// Replaces every texel (`src` must have the texture's size and format).
    bool Upload(const Image& src) { return Upload({0, 0, width_, height_}, src); }

    /// Paged textures: puts `picture` (the texture's format) at `area`, which it must fill, and
    /// keeps it; uploaded at once when the GL object exists, else when it is made. With `keep`
    /// false the picture is let go once uploaded: its texels cannot be read, and after a context
    /// loss they are undefined until its owner places it again. Logs one error and returns false
    /// on a mismatch, an area outside the texture or a texture that is not paged.
    bool Place(RectInt area, std::shared_ptr<const Image> picture, bool keep = true);
    /// Paged textures: forgets the picture placed at exactly `area` (its texels become undefined).
    void Unplace(RectInt area);
    /// Paged textures: how many pictures are placed.
    int placedCount() const { return static_cast<int>(placed_.size()); }
    /// True for a paged texture.
    bool paged() const { return paged_; }

    /// The colour of texel (x, y) from the CPU side, as stored (premultiplied) or straight: the
    /// full copy, or on a paged texture the placed picture covering it (transparent where none
    /// does or outside); nothing for a GPU-only texture.
    std::optional<Color> ReadPixel(int x, int y, bool straight = false) const;

    /// Changes sampling; applied the next time the texture is bound.
    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap);

    /// The GL texture name in the current context, creating or rebuilding it as needed; 0 when
    /// there is no current device.
    GLuint handle();
    /// True when the GL object exists in the current context.
    bool resident() const;

    /// Logs "no CPU pixels" once per texture (pixel queries on GPU-only textures); for SpriteFrame.
    void ReportMissingPixelsOnce() const;

private:
    Texture(int width, int height, PixelFormat format, TextureOptions options, bool keepsPixels);
    void CreateGlObject();
    void ApplySampling();
    const Image* ImageAt(int& x, int& y) const;  // the CPU picture holding texel (x, y), made local

    int width_, height_;
    PixelFormat format_;
    TextureOptions options_;
    bool keepsPixels_;
    bool paged_ = false;
    Image cpu_;
    struct Placed {
        RectInt area;
        std::shared_ptr<const Image> picture;  // null once uploaded when not kept
        bool keep = true;
    };
    std::vector<Placed> placed_;  // paged textures: what the GPU copy holds
    GLuint id_ = 0;
    std::uint64_t generation_ = 0;  // context generation the GL object belongs to
    bool samplingDirty_ = true;
    mutable bool reportedMissingPixels_ = false;
};

}  // namespace engine::gl
