#pragma once
#include <cstdint>
#include <string>

#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Image.h"

namespace engine::gl {

/// Where an asynchronous read-back stands.
enum class ReadbackState { Pending, Done, Error };

/// A framebuffer area copied into a pixel buffer behind a fence, without stalling the frame.
/// Poll() (or Device::Present(), which polls every pending one) moves it to Done, with the pixels
/// in image(), or to Error (context lost, wait failed, mapping failed) with one logged error.
/// Made by Framebuffer::ReadPixelsAsync.
class AsyncReadback {
public:
    ~AsyncReadback();
    AsyncReadback(const AsyncReadback&) = delete;
    AsyncReadback& operator=(const AsyncReadback&) = delete;

    /// Where it stands; pending() while the GPU is still busy.
    ReadbackState state() const { return state_; }
    bool pending() const { return state_ == ReadbackState::Pending; }
    /// Checks the fence without waiting; copies the pixels out once the GPU is done.
    ReadbackState Poll();
    /// The pixels (framebuffer format, rows bottom-up); empty unless Done.
    const Image& image() const { return image_; }
    /// Why it failed (empty unless Error).
    const std::string& error() const { return error_; }
    /// The area that was requested (after clipping).
    RectInt area() const { return area_; }

private:
    friend class Framebuffer;
    friend class Device;
    AsyncReadback() = default;
    void Fail(std::string why);
    void Release();

    ReadbackState state_ = ReadbackState::Pending;
    RectInt area_{};
    PixelFormat format_ = PixelFormat::RGBA8;
    GLuint pbo_ = 0;
    GLsync fence_ = nullptr;
    std::uint64_t generation_ = 0;
    Image image_;
    std::string error_;
};

}  // namespace engine::gl
