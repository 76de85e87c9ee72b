#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/gl/AsyncReadback.h"
#include "engine/render/gl/Image.h"
#include "engine/render/gl/RenderTarget.h"

namespace engine {

/// An offscreen picture that cameras can draw into and sprites can show: RGBA8 or R8 texels (R8
/// samples as (r, r, r, r)), with an 8-bit stencil by default so cameras can draw sprite masks
/// into it. Shared by pointer (Camera::targetTexture, SpriteRenderer::maskTexture).
///
/// Its texels live on the GPU and are lost with the context. An owner whose content must survive
/// (a scratch surface's mask) calls SetPreserveContents(true): uploads then also update a CPU copy,
/// SaveContents() copies the GPU texels into it after drawing, and the copy is uploaded again
/// when the texture is next used in a new context.
class RenderTexture {
public:
    /// A width x height texture (sizes below 1 become 1). No GL call is made until first use.
    static std::shared_ptr<RenderTexture> Create(int width, int height,
                                                 gl::PixelFormat format = gl::PixelFormat::RGBA8,
                                                 bool stencil = true, gl::TextureOptions options = {});

    /// Size in pixels and texel format.
    int width() const { return target_->width(); }
    int height() const { return target_->height(); }
    gl::PixelFormat format() const { return target_->format(); }
    /// The colour texture (for sprites and masked materials). Restores preserved contents first.
    const std::shared_ptr<gl::Texture>& texture();
    /// The framebuffer to draw into. Restores preserved contents first.
    gl::RenderTarget& target();

    /// Fills every texel with a straight colour (GPU; the CPU copy too when preserved).
    void Clear(Color color);
    /// Replaces the texels of `area` (pixels, origin bottom-left) with `pixels` (same size and
    /// format). False with one logged error on a mismatch.
    bool Upload(gl::RectInt area, const gl::Image& pixels);
    bool Upload(const gl::Image& pixels) { return Upload({0, 0, width(), height()}, pixels); }
    /// Reads the texels back now (blocks until drawing is done). Empty without a GL device.
    gl::Image ReadPixels(gl::RectInt area);
    gl::Image ReadPixels() { return ReadPixels({0, 0, width(), height()}); }
    /// Starts a read-back without waiting; null without a GL device.
    std::shared_ptr<gl::AsyncReadback> ReadPixelsAsync(gl::RectInt area);
    /// Writes the texels to a PNG file; false with one logged error on failure.
    bool WritePng(const std::string& path);

    /// Keeps a CPU copy that is re-uploaded after a context loss.
    void SetPreserveContents(bool preserve);
    bool preservesContents() const { return preserve_; }
    /// Copies the GPU texels into the CPU copy (call after drawing into a preserved texture).
    void SaveContents();
    /// The CPU copy (empty unless preserved).
    const gl::Image& cpuCopy() const { return cpu_; }

private:
    explicit RenderTexture(std::unique_ptr<gl::RenderTarget> target) : target_(std::move(target)) {}
    void RestoreIfLost();

    std::unique_ptr<gl::RenderTarget> target_;
    bool preserve_ = false;
    gl::Image cpu_;
    std::uint64_t generation_ = 0;  // context whose GPU texels are current (0: none yet)
};

}  // namespace engine
