// The game's window and frame loop around the engine.
#include "app/GameApp.h"

#include <SDL.h>

#include "app/Boot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/Device.h"

namespace trickset {

namespace {

// What shows wherever no camera draws (before the first scene, or with none).
const engine::Color kBackdrop(0.96f, 0.93f, 0.86f);
// Frames per second of an uncapped game whose frames are not drawn (none wait for vsync).
constexpr int kUncappedIdleRate = 60;

void UpdateScreenSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w > 0 && h > 0) engine::Screen::SetResolution(w, h);
}

// The picture on screen may be gone or stale: the next frame is drawn whatever changed.
void ForceFrame() {
    if (auto* render = engine::RenderSystem::current()) render->ForceFrame();
}

/// Handles one window event; returns false when the loop should end.
bool HandleEvent(const SDL_Event& e, SDL_Window* window, bool& minimised) {
    using engine::Application;
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    minimised = true;
                    Application::NotifyPause(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (minimised) Application::NotifyPause(false);
                    minimised = false;
                    ForceFrame();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateScreenSize(window);
                    ForceFrame();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED: ForceFrame(); break;
                default: break;
            }
            break;
        case SDL_APP_LOWMEMORY: engine::SystemInfo::RaiseMemoryLevel(engine::MemoryLevel::Critical); break;
        case SDL_APP_WILLENTERBACKGROUND: Application::NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND:
            Application::NotifyPause(false);
            ForceFrame();
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: ForceFrame(); break;
        default: break;
    }
    engine::Input::HandleSdlEvent(e);
    return true;
}

double Seconds(Uint64 counts) { return static_cast<double>(counts) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

std::unique_ptr<GameWindow> GameWindow::Open(const GameOptions& options) {
    engine::gl::DeviceOptions deviceOptions;
    deviceOptions.width = options.width;
    deviceOptions.height = options.height;
    auto device = engine::gl::Device::Create(deviceOptions);
    if (!device) return nullptr;
    return std::unique_ptr<GameWindow>(new GameWindow(options, std::move(device)));
}

GameWindow::GameWindow(const GameOptions& options, std::unique_ptr<engine::gl::Device> device)
    : options_(options), device_(std::move(device)), engine_(std::make_unique<engine::Engine>()) {
    engine_->SetFrameHooks({[this] { BeforeFrame(); }, [this] { AfterFrame(); }});
    UpdateScreenSize(device_->window());
    engine_->GetSystem<engine::RenderSystem>().SetBackdrop(kBackdrop);
    BootGame(*engine_);
    last_ = SDL_GetPerformanceCounter();
}

GameWindow::~GameWindow() {
    if (engine_) engine_->SetFrameHooks({});
    engine_.reset();  // before the device its textures live on
}

bool GameWindow::finished() const {
    return closed_ || engine::Application::isQuitting() || (options_.frames >= 0 && frames_ >= options_.frames);
}

void GameWindow::BeforeFrame() {
    started_ = SDL_GetPerformanceCounter();
    SDL_Event e;
    while (!closed_ && SDL_PollEvent(&e)) closed_ = !HandleEvent(e, device_->window(), minimised_);
    // No clear here: cameras clear their own viewports, and the render system clears to the
    // backdrop only where none does (one clear a frame).
}

void GameWindow::AfterFrame() {
    // A frame that was not drawn leaves the last picture on screen: nothing to present.
    const bool drawn = engine_->GetSystem<engine::RenderSystem>().drewLastFrame();
    if (drawn) device_->Present();
    ++frames_;
    // Real-time runs are capped at the target frame rate when vsync does not already hold them;
    // a frame not presented has no vsync to wait for, so it waits out 1/60 s when uncapped.
    int fps = engine::Application::targetFrameRate();
    if (fps <= 0 && !drawn) fps = kUncappedIdleRate;
    if (fps > 0 && options_.fixedDeltaTime <= 0.0f) {
        const double budget = 1.0 / fps;
        const double spent = Seconds(SDL_GetPerformanceCounter() - started_);
        if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
    }
}

bool GameWindow::Frame() {
    if (finished()) return false;
    if (minimised_) {
        // Minimised: block on events instead of spinning, and count no game time.
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 250)) closed_ = !HandleEvent(e, device_->window(), minimised_);
        while (!closed_ && SDL_PollEvent(&e)) closed_ = !HandleEvent(e, device_->window(), minimised_);
        last_ = SDL_GetPerformanceCounter();
        return !finished();
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = static_cast<float>(Seconds(now - last_));
    last_ = now;
    if (dt > 0.25f) dt = 0.25f;  // a stall (debugger, drag of the window) is not game time
    if (options_.fixedDeltaTime > 0) dt = options_.fixedDeltaTime;
    engine_->Step(dt);
    return !finished();
}

int GameWindow::Close() {
    int code = 0;
    if (!options_.screenshotPath.empty()) {
        // The presented buffer is gone after the swap, so the last frame's state is drawn again.
        device_->screen().Bind();
        device_->screen().Clear(kBackdrop);
        if (!engine_->GetSystem<engine::RenderSystem>().CaptureScreenshot(options_.screenshotPath)) code = 1;
        else engine::Log::Info("Screenshot written to " + options_.screenshotPath);
    }
    engine::Application::NotifyQuit();
    return code;
}

int RunGame(const GameOptions& options) {
    auto window = GameWindow::Open(options);
    if (!window) return 1;
    while (window->Frame()) {
    }
    return window->Close();
}

}  // namespace trickset
