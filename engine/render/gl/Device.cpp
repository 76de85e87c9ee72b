/*
 * Brings up an SDL window with an OpenGL ES 3.0 context and owns what the renderer shares on top
 * of it: the screen framebuffer, a white texture and a lazily built table of shader programs. A
 * windowed device draws to framebuffer 0, a headless one to an offscreen target behind a hidden
 * window. Create registers the finished context in current_, which blocks a second device until
 * the destructor clears it. Present ends a frame: it polls read-backs, swaps or flushes, then
 * builds at most one program that is not ready yet.
 */
#include "engine/render/gl/Device.h"

#include <SDL2/SDL.h>

#include "engine/core/Log.h"
#include "engine/render/gl/AsyncReadback.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"

namespace engine::gl {
namespace {

// The window's own framebuffer (name 0); its size follows the drawable.
class WindowFramebuffer : public Framebuffer {
public:
    explicit WindowFramebuffer(SDL_Window* w) : window_(w) {}
    int width() const override { return Size().x; }
    int height() const override { return Size().y; }
    bool hasStencil() const override { return true; }
    GLuint handle() override { return 0; }

private:
    // Asked anew on each call, so a resize shows up at once. The drawable size is in pixels and
    // can exceed the window size on high-DPI displays.
    glm::ivec2 Size() const {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return {w, h};
    }
    SDL_Window* window_;
};

// SDL video and the GL driver stay up for the rest of the process once a device has started
// them: Mesa keeps allocations in driver globals, so unloading the driver with each device reads
// as leaks under LeakSanitizer, and reloading it makes every later device slow to start.
bool StartVideoOnce() {
    // The static runs its initialiser once, so a failure is remembered too: later calls return
    // false without trying again.
    static const bool started = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        if (SDL_GL_LoadLibrary(nullptr) != 0) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            return false;
        }
        return true;
    }();
    return started;
}

std::string GlString(GLenum name) {
    // glGetString returns null on failure, and building a std::string from null is undefined.
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

}  // namespace

std::unique_ptr<Device> Device::CreateHeadless(int width, int height) {
    DeviceOptions o;
    o.headless = true;
    o.width = width;
    o.height = height;
    return Create(o);
}

std::unique_ptr<Device> Device::Create(const DeviceOptions& options) {
    if (current_) {
        LogError("GL device: one device exists already; a second one is not created");
        return nullptr;
    }
    if (!StartVideoOnce()) {
        LogError("GL device: SDL video or its GL library does not start ({}); headless runs need "
                 "SDL_VIDEODRIVER=offscreen",
                 SDL_GetError());
        return nullptr;
    }
    // From here on, an early return destroys a half-built device, which is why the destructor
    // tests context_ and window_ separately.
    std::unique_ptr<Device> d(new Device());
    d->headless_ = options.headless;

    // These attributes are global to SDL and take effect when a window and context are created, so
    // they are reset and set before both.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.headless) flags |= SDL_WINDOW_HIDDEN;
    else if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // A headless window exists just to carry the context, so it is 1x1; the requested size goes to
    // headlessScreen_ instead.
    const int w = options.headless ? 1 : std::max(options.width, 1);
    const int h = options.headless ? 1 : std::max(options.height, 1);
    d->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!d->window_) {
        LogError("GL device: cannot create a window for GL ES 3.0 (driver '{}'): {}",
                 SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none", SDL_GetError());
        return nullptr;
    }
    d->context_ = SDL_GL_CreateContext(d->window_);
    if (!d->context_) {
        LogError("GL device: cannot create an OpenGL ES 3.0 context with an 8-bit stencil (driver '{}'): {}",
                 SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none", SDL_GetError());
        return nullptr;
    }
    int stencil = 0, major = 0;
    SDL_GL_GetAttribute(SDL_GL_STENCIL_SIZE, &stencil);
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    // A context older than ES 3 does not know GL_MAJOR_VERSION and leaves major at 0, so it is
    // rejected here as well.
    if (major < 3) {
        LogError("GL device: the context is not OpenGL ES 3 (GL_VERSION '{}')", GlString(GL_VERSION));
        return nullptr;
    }
    // Attributes are requests, so the stencil actually granted is checked. A headless device does
    // not draw into its window and skips this.
    if (!options.headless && stencil < 8) {
        LogError("GL device: the window has a {}-bit stencil; sprite masks need 8", stencil);
        return nullptr;
    }
    // Adaptive vsync first, then plain vsync; headless frames are never swapped.
    if (options.headless) d->vsync_ = false;
    else if (options.vsync) d->vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
    else SDL_GL_SetSwapInterval(0);

    d->renderer_ = GlString(GL_RENDERER);
    d->version_ = GlString(GL_VERSION);
    d->generation_ = nextGeneration_++;
    current_ = d.get();

    Image white(1, 1);
    white.Fill(Color::white());
    d->white_ = Texture::FromImage(std::move(white), {FilterMode::Nearest, WrapMode::Repeat});
    d->programs_.resize(kProgramKindCount);
    // Holds the generation in which a program kind failed to build. 0 means no failure, so no
    // device may have generation 0.
    d->programFailed_.assign(kProgramKindCount, 0);
    if (options.headless) {
        d->headlessScreen_ = RenderTarget::Create(options.width, options.height, PixelFormat::RGBA8, true);
        d->headlessScreen_->Clear(Color::clear());
    } else {
        d->windowScreen_ = std::make_unique<WindowFramebuffer>(d->window_);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    CheckError("creating the GL device");
    LogInfo("GL device: {} on {} ({}, vsync {})", d->version_, d->renderer_, options.headless ? "headless" : "window",
            d->vsync_ ? "on" : "off");
    return d;
}

Device::~Device() {
    if (context_) {
        // GL objects owned here go while the context is still current.
        // Pending read-backs free their buffers now; polled later they report the loss.
        for (auto& r : readbacks_)
            if (auto rb = r.lock()) rb->Release();
        // Released by hand because members are destroyed after this body, when the context is
        // already gone. windowScreen_ owns no GL object and can wait.
        programs_.clear();
        pacer_.Release();
        headlessScreen_.reset();
        white_.reset();
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    // A device that failed inside Create was never registered, so the pointer is cleared just for
    // the registered one.
    if (current_ == this) current_ = nullptr;
    if (window_) SDL_DestroyWindow(window_);
}

Framebuffer& Device::screen() {
    if (headlessScreen_) return *headlessScreen_;
    return *windowScreen_;
}

void Device::ResizeHeadless(int width, int height) {
    if (!headless_) {
        LogError("GL device: ResizeHeadless on a windowed device (the window's size sets the screen)");
        return;
    }
    // An unchanged size keeps the picture. Otherwise the target is replaced by a cleared one, so a
    // reference taken earlier from screen() must not be kept.
    if (width == headlessScreen_->width() && height == headlessScreen_->height()) return;
    headlessScreen_ = RenderTarget::Create(width, height, PixelFormat::RGBA8, true);
    headlessScreen_->Clear(Color::clear());
}

// The list holds weak pointers: a read-back its owner dropped is erased, as is one that has
// reached Done or Error, so neither is polled again.
void Device::PollReadbacks() {
    std::erase_if(readbacks_, [](const std::weak_ptr<AsyncReadback>& w) {
        auto rb = w.lock();
        return !rb || rb->Poll() != ReadbackState::Pending;
    });
}

void Device::TrackReadback(const std::shared_ptr<AsyncReadback>& readback) { readbacks_.push_back(readback); }

void Device::Present() {
    PollReadbacks();
    // Without a swap nothing else here pushes the queued commands to the GPU, which fences need in
    // order to signal.
    if (headless_) glFlush();
    else SDL_GL_SwapWindow(window_);
    pacer_.FramePresented();
    CheckError("presenting a frame");
    WarmOneProgram();
}

void Device::WarmOneProgram() {
    // After the first frame is shown, one program a frame is compiled ahead of its first draw, so a
    // level's first masked sprite does not stall its entry (a compile is ~5-10 ms on slow drivers).
    for (int k = 0; k < kProgramKindCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // A failed kind is skipped, or it would block those after it: with kind 0 ready and kind 1
        // failed, this call builds kind 2.
        if (programReady(static_cast<ProgramKind>(k)) || programFailed_[i] == generation_) continue;
        program(static_cast<ProgramKind>(k));
        return;
    }
}

bool Device::programReady(ProgramKind kind) const {
    const auto& slot = programs_[static_cast<std::size_t>(kind)];
    return slot && slot->resident();
}

// Builds on first use, and again when the held program is no longer resident. Returns null after a
// failure, which is not retried within the same generation, so callers must check the result.
ShaderProgram* Device::program(ProgramKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    auto& slot = programs_[i];
    if (slot && slot->resident()) return slot.get();
    if (programFailed_[i] == generation_) return nullptr;  // already reported
    slot = ShaderProgram::Build(kind);
    if (!slot) programFailed_[i] = generation_;
    return slot.get();
}

}  // namespace engine::gl
