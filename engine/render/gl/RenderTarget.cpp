/*
 * Builds and rebuilds an offscreen framebuffer around a colour texture. Create makes no
 * framebuffer; handle() does so when first asked, and again whenever the device generation has
 * moved on or the texture has lost its storage. Generation 0 stands for no device, and handle()
 * then returns 0.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/core/Log.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

std::unique_ptr<RenderTarget> RenderTarget::Create(int width, int height, PixelFormat format, bool stencil,
                                                   TextureOptions options) {
    auto tex = Texture::CreateGpuOnly(width, height, format, options);
    return std::unique_ptr<RenderTarget>(new RenderTarget(std::move(tex), stencil));
}

// Names from an earlier context are left alone: the same number may now name another object.
RenderTarget::~RenderTarget() {
    if (fbo_ != 0 && generation_ == Device::generation() && generation_ != 0) {
        glDeleteFramebuffers(1, &fbo_);
        if (stencilBuffer_) glDeleteRenderbuffers(1, &stencilBuffer_);
    }
}

GLuint RenderTarget::handle() {
    if (Device::generation() == 0) return 0;
    if (fbo_ == 0 || generation_ != Device::generation() || !texture_->resident()) CreateGlObjects();
    return fbo_;
}

void RenderTarget::CreateGlObjects() {
    if (fbo_ != 0 && generation_ == Device::generation()) {
        glDeleteFramebuffers(1, &fbo_);
        if (stencilBuffer_) glDeleteRenderbuffers(1, &stencilBuffer_);
    }
    fbo_ = stencilBuffer_ = 0;
    generation_ = Device::generation();
    // Must be read before handle() below, which gives the texture its storage and would hide that
    // it is new.
    const bool fresh = !texture_->resident();
    const GLuint tex = texture_->handle();
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    if (stencil_) {
        glGenRenderbuffers(1, &stencilBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
    }
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        LogError("render target {}x{}: framebuffer incomplete (status 0x{:04x})", width(), height(),
                 static_cast<unsigned>(status));
    // A texture that was already resident keeps its pixels, for example ones uploaded before the
    // target was first drawn to.
    if (fresh) {
        // New storage starts undefined; make it transparent (and the stencil 0).
        glDisable(GL_SCISSOR_TEST);
        // glClear obeys the scissor and the write masks, so whatever state earlier drawing left
        // must be opened up or parts would stay undefined.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        glClearColor(0, 0, 0, 0);
        glClearStencil(0);
        glClear(GL_COLOR_BUFFER_BIT | (stencil_ ? GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : 0));
    }
    CheckError("creating a render target");
}

}  // namespace engine::gl
