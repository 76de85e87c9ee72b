#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Image.h"

namespace engine::gl {

class AsyncReadback;

/// Something drawing can go to: the screen or a render target. Pixel coordinates have their
/// origin at the bottom-left.
class Framebuffer {
public:
    virtual ~Framebuffer() = default;

    /// Size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
    /// Colour format (what ReadPixels returns).
    virtual PixelFormat format() const { return PixelFormat::RGBA8; }
    /// True when there is an 8-bit stencil buffer (sprite masks).
    virtual bool hasStencil() const = 0;

    /// Makes this the draw target with the viewport over the whole framebuffer (whatever its
    /// size is now).
    void Bind() { Bind(RectInt{}); }
    /// Makes this the draw target with a viewport (pixels); Clear then clears only the viewport.
    /// An empty rectangle means the whole framebuffer.
    void Bind(RectInt viewport);
    /// The viewport in effect: the last Bind's rectangle, or the whole framebuffer.
    RectInt viewport() const { return viewport_.empty() ? RectInt{0, 0, width(), height()} : viewport_; }

    /// Binds (keeping the viewport) and clears colour to `color` (straight; stored premultiplied)
    /// and, when `stencil` is set and there is a stencil buffer, the stencil to 0.
    void Clear(Color color, bool stencil = true);
    /// Binds (keeping the viewport) and sets the stencil inside the viewport to `value`.
    void ClearStencil(int value = 0);

    /// Reads the whole framebuffer back (blocks until drawing is done).
    Image ReadPixels() { return ReadPixels({0, 0, width(), height()}); }
    /// Reads an area (clipped to the framebuffer) in the framebuffer's format.
    Image ReadPixels(RectInt area);
    /// Starts reading an area into a pixel buffer without waiting; poll the result (the device
    /// also polls it each Present).
    std::shared_ptr<AsyncReadback> ReadPixelsAsync(RectInt area);
    std::shared_ptr<AsyncReadback> ReadPixelsAsync() { return ReadPixelsAsync({0, 0, width(), height()}); }
    /// Reads the framebuffer and writes it as a PNG; false (and one logged error) on failure.
    bool WritePng(const std::string& path);

    /// The GL framebuffer name in the current context (created as needed).
    virtual GLuint handle() = 0;

protected:
    RectInt viewport_{};  // empty: the whole framebuffer
};

}  // namespace engine::gl
