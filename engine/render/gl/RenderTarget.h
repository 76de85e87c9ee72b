#pragma once
#include <cstdint>
#include <memory>

#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Texture.h"

namespace engine::gl {

/// An offscreen framebuffer (FBO) whose colour is a texture that sprites can sample: RGBA8 or R8,
/// with an optional 8-bit stencil. Its contents live only on the GPU: after a context loss it comes
/// back cleared to transparent, so state that matters must be kept on the CPU and re-uploaded.
class RenderTarget : public Framebuffer {
public:
    /// Sizes below 1 are raised to 1. GL objects are made on first use.
    static std::unique_ptr<RenderTarget> Create(int width, int height, PixelFormat format = PixelFormat::RGBA8,
                                                bool stencil = false, TextureOptions options = {});
    ~RenderTarget() override;

    /// Size, colour format and stencil of the target.
    int width() const override { return texture_->width(); }
    int height() const override { return texture_->height(); }
    PixelFormat format() const override { return texture_->format(); }
    bool hasStencil() const override { return stencil_; }

    /// The colour texture (sample it in the sprite batch; upload CPU pixels into it).
    const std::shared_ptr<Texture>& texture() const { return texture_; }

    /// The FBO name in the current context (rebuilt, cleared, after the context changed).
    GLuint handle() override;

private:
    RenderTarget(std::shared_ptr<Texture> texture, bool stencil) : texture_(std::move(texture)), stencil_(stencil) {}
    void CreateGlObjects();

    std::shared_ptr<Texture> texture_;
    bool stencil_;
    GLuint fbo_ = 0;
    GLuint stencilBuffer_ = 0;
    std::uint64_t generation_ = 0;
};

}  // namespace engine::gl
