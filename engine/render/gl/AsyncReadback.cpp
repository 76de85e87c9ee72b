/*
 * Completes a read of GPU pixels into `image_` without stalling the caller. Poll is called
 * repeatedly: it tests a fence, and once the GPU has passed it, maps the pixel buffer and copies
 * the rows out. Done and Error are final, and both release the GL objects.
 */
#include "engine/render/gl/AsyncReadback.h"

#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/gl/Device.h"

namespace engine::gl {

AsyncReadback::~AsyncReadback() { Release(); }

void AsyncReadback::Release() {
    // GL names belong to the context that made them; after a context change the same numbers could
    // name other objects, so they are then forgotten, not deleted.
    if (generation_ != 0 && generation_ == Device::generation()) {
        if (fence_) glDeleteSync(fence_);
        if (pbo_) glDeleteBuffers(1, &pbo_);
    }
    fence_ = nullptr;
    pbo_ = 0;
}

void AsyncReadback::Fail(std::string why) {
    state_ = ReadbackState::Error;
    error_ = std::move(why);
    LogError("async read-back of {}x{} pixels failed: {}", area_.width, area_.height, error_);
    Release();
}

ReadbackState AsyncReadback::Poll() {
    if (state_ != ReadbackState::Pending) return state_;
    if (generation_ == 0 || generation_ != Device::generation()) {
        Fail("the GL context was lost or replaced");
        return state_;
    }
    // A zero timeout makes this a test, not a wait.
    const GLenum wait = glClientWaitSync(fence_, 0, 0);
    if (wait == GL_TIMEOUT_EXPIRED) return state_;
    if (wait == GL_WAIT_FAILED) {
        Fail("waiting on the fence failed");
        return state_;
    }
    // The pixel buffer holds RGBA rows; R8 targets keep their red channel.
    const std::size_t bytes = static_cast<std::size_t>(area_.width) * static_cast<std::size_t>(area_.height) * 4;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pbo_);
    const void* mapped = glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(bytes), GL_MAP_READ_BIT);
    if (!mapped) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        Fail("mapping the pixel buffer failed");
        return state_;
    }
    image_ = Image(area_.width, area_.height, format_);
    if (format_ == PixelFormat::RGBA8) {
        std::memcpy(image_.data(), mapped, bytes);
    } else {
        const auto* src = static_cast<const std::uint8_t*>(mapped);
        // Keeps the first of every four bytes: pixel 5 comes from byte 20.
        for (std::size_t i = 0; i < image_.byteSize(); ++i) image_.data()[i] = src[i * 4];
    }
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    // While a pack buffer is bound, glReadPixels treats its pointer as an offset into it.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    CheckError("finishing an async read-back");
    state_ = ReadbackState::Done;
    Release();
    return state_;
}

}  // namespace engine::gl
