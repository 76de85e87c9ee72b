#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gl/FramePacer.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/Texture.h"

struct SDL_Window;

namespace engine::gl {

class AsyncReadback;
class RenderTarget;
class ShaderProgram;
enum class ProgramKind : int;

/// How a device is created.
struct DeviceOptions {
    /// Headless: a hidden 1x1 window only carries the context; drawing goes to an offscreen
    /// framebuffer of width x height (RGBA8 + 8-bit stencil). Otherwise the window's own
    /// framebuffer is the screen (under SDL_VIDEODRIVER=offscreen the window is never shown).
    bool headless = false;
    /// Window size in screen coordinates, or the headless framebuffer size in pixels.
    int width = 540;
    int height = 960;
    std::string title = "Trickset";
    bool resizable = true;
    /// Asks for vsync (windowed only); the device reports whether the driver granted it.
    bool vsync = true;
};

/// The OpenGL ES 3.0 context and its screen. One device exists at a time (Device::current());
/// every GPU object of this layer belongs to the current device's context.
class Device {
public:
    /// Starts SDL video (kept, with the GL driver, for the rest of the process) and creates the
    /// window and context. Returns null with one logged
    /// error when no GL ES 3 context with an 8-bit stencil can be made, or a device exists already.
    static std::unique_ptr<Device> Create(const DeviceOptions& options = {});
    /// A headless device drawing into a width x height offscreen framebuffer (tests, tools).
    static std::unique_ptr<Device> CreateHeadless(int width, int height);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The live device, or null.
    static Device* current() { return current_; }
    /// Identifies the current context; changes whenever a context is created or dropped, so GPU
    /// objects can tell that their GL names are stale. 0 when there is no device.
    static std::uint64_t generation() { return current_ ? current_->generation_ : 0; }

    bool headless() const { return headless_; }
    /// The window (a hidden carrier window when headless).
    SDL_Window* window() const { return window_; }
    /// Whether the driver accepted a swap interval (vsync).
    bool vsync() const { return vsync_; }
    /// GL_RENDERER and GL_VERSION strings.
    const std::string& rendererName() const { return renderer_; }
    const std::string& versionString() const { return version_; }

    /// What "the screen" is: the window's framebuffer, or the headless offscreen one.
    Framebuffer& screen();
    /// Headless only: resizes the offscreen framebuffer (contents are lost).
    void ResizeHeadless(int width, int height);

    /// Ends a frame: polls pending asynchronous read-backs, then swaps the window buffers
    /// (headless: flushes instead), then keeps the driver at most a few frames behind (see
    /// FramePacer), then compiles at most one program no draw has needed yet.
    void Present();
    /// Keeps presented frames in flight bounded.
    const FramePacer& pacer() const { return pacer_; }
    /// Polls every pending asynchronous read-back (done / error); also called by Present().
    void PollReadbacks();
    /// Registers a read-back so Present() polls it; used by Framebuffer.
    void TrackReadback(const std::shared_ptr<AsyncReadback>& readback);

    /// A shared 1x1 opaque white texture.
    const std::shared_ptr<Texture>& whiteTexture() const { return white_; }
    /// The compiled program of a kind (compiled on first use; null with a logged error on failure).
    ShaderProgram* program(ProgramKind kind);
    /// True when the program of a kind is compiled and usable in the current context.
    bool programReady(ProgramKind kind) const;

private:
    void WarmOneProgram();
    Device() = default;
    static inline Device* current_ = nullptr;
    static inline std::uint64_t nextGeneration_ = 1;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool headless_ = false;
    bool vsync_ = false;
    std::uint64_t generation_ = 0;
    std::string renderer_, version_;
    std::unique_ptr<Framebuffer> windowScreen_;
    std::unique_ptr<RenderTarget> headlessScreen_;
    std::shared_ptr<Texture> white_;
    std::vector<std::unique_ptr<ShaderProgram>> programs_;
    std::vector<std::uint64_t> programFailed_;  // generation in which a build failed
    std::vector<std::weak_ptr<AsyncReadback>> readbacks_;
    FramePacer pacer_;
};

}  // namespace engine::gl
