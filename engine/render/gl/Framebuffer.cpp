/*
 * Binds, clears and reads back a draw target, using the GL name, size and format that the virtual
 * methods supply. Both clears go through Bind and then borrow the scissor test to stay inside the
 * viewport. Reading has a blocking form and one that fills a pixel buffer behind a fence, which
 * the device then polls. Either form transfers RGBA bytes whatever the framebuffer's own format
 * is.
 */
#include "engine/render/gl/Framebuffer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/gl/AsyncReadback.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/ImageFile.h"

namespace engine::gl {
namespace {

// A rectangle fully outside collapses to zero size instead of going negative. With x = -10 and
// width 30 the result starts at 0 and is 20 wide.
RectInt Clip(RectInt a, int w, int h) {
    const int x0 = std::max(a.x, 0), y0 = std::max(a.y, 0);
    const int x1 = std::min(a.xMax(), w), y1 = std::min(a.yMax(), h);
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// Scissor to the viewport when it is not the whole framebuffer, so clears stay inside it.
void ScissorToViewport(RectInt vp, int w, int h) {
    if (vp.x == 0 && vp.y == 0 && vp.width == w && vp.height == h) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        // glClear ignores the viewport but obeys the scissor box.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vp.x, vp.y, vp.width, vp.height);
    }
}

}  // namespace

void Framebuffer::Bind(RectInt vp) {
    // The rectangle is stored as given: an empty one stays empty, so viewport() follows later size
    // changes.
    viewport_ = vp;
    glBindFramebuffer(GL_FRAMEBUFFER, handle());
    const RectInt v = viewport();
    glViewport(v.x, v.y, v.width, v.height);
}

void Framebuffer::Clear(Color c, bool stencil) {
    Bind(viewport_);
    ScissorToViewport(viewport(), width(), height());
    // Write masks apply to glClear too, so a mask left by an earlier draw would keep old values in
    // place.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    GLbitfield bits = GL_COLOR_BUFFER_BIT;
    if (stencil && hasStencil()) {
        glStencilMask(0xFF);
        glClearStencil(0);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    glClear(bits);
    // Left on, the scissor would also clip later draws.
    glDisable(GL_SCISSOR_TEST);
    CheckError("clearing a framebuffer");
}

void Framebuffer::ClearStencil(int value) {
    if (!hasStencil()) return;
    Bind(viewport_);
    ScissorToViewport(viewport(), width(), height());
    glStencilMask(0xFF);
    glClearStencil(value);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    CheckError("clearing a stencil buffer");
}

Image Framebuffer::ReadPixels(RectInt area) {
    area = Clip(area, width(), height());
    const PixelFormat fmt = format();
    // The image starts zeroed, so the early returns below yield blank pixels of the clipped size.
    Image out(area.width, area.height, fmt);
    if (area.empty()) return out;
    const GLuint fb = handle();
    if (Device::generation() == 0) {
        LogError("ReadPixels: no GL device");
        return out;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fb);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // RGBA / unsigned byte is the one read format every ES 3 colour buffer supports.
    if (fmt == PixelFormat::RGBA8) {
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    } else {
        Image rgba(area.width, area.height, PixelFormat::RGBA8);
        glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // Keeps the red byte of each RGBA texel: output byte 5 comes from byte 20.
        for (std::size_t i = 0; i < out.byteSize(); ++i) out.data()[i] = rgba.data()[i * 4];
    }
    CheckError("reading pixels");
    return out;
}

std::shared_ptr<AsyncReadback> Framebuffer::ReadPixelsAsync(RectInt area) {
    auto rb = std::shared_ptr<AsyncReadback>(new AsyncReadback());
    rb->area_ = Clip(area, width(), height());
    rb->format_ = format();
    Device* device = Device::current();
    if (!device) {
        rb->Fail("no GL device");
        return rb;
    }
    if (rb->area_.empty()) {
        // Nothing to read counts as success, and no GL objects are made.
        rb->image_ = Image(0, 0, rb->format_);
        rb->state_ = ReadbackState::Done;
        return rb;
    }
    rb->generation_ = Device::generation();
    const GLuint fb = handle();
    // Four bytes a pixel even for R8, because the transfer is RGBA.
    const auto bytes = static_cast<GLsizeiptr>(rb->area_.width) * rb->area_.height * 4;
    glGenBuffers(1, &rb->pbo_);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, rb->pbo_);
    glBufferData(GL_PIXEL_PACK_BUFFER, bytes, nullptr, GL_STREAM_READ);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fb);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // With a pack buffer bound, the last argument is an offset into it, so null means its first
    // byte.
    glReadPixels(rb->area_.x, rb->area_.y, rb->area_.width, rb->area_.height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Still bound, it would make a later ReadPixels treat its memory pointer as a buffer offset.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    rb->fence_ = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Submits the fence; one left in the command queue might never signal to a poll that does not
    // flush.
    glFlush();
    if (!CheckError("starting an async read-back") || !rb->fence_) {
        rb->Fail("the GL driver refused the read");
        return rb;
    }
    // The device's list holds weak pointers, so the caller's shared_ptr is what keeps the
    // read-back alive.
    device->TrackReadback(rb);
    return rb;
}

bool Framebuffer::WritePng(const std::string& path) {
    // Without this check the zeroed image from ReadPixels would be saved as if it were a real
    // picture.
    if (Device::generation() == 0) {
        LogError("WritePng '{}': no GL device", path);
        return false;
    }
    return SavePng(ReadPixels(), path);
}

}  // namespace engine::gl
