// The game's start-up and frame loop: a window, the engine, the first scene.
#include "app/GameApp.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ColliderPointer.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteColliderShape.h"
#include "engine/render/gl/Device.h"
#include "framework/FrameworkTypes.h"

namespace trickset {

namespace {

// What shows wherever no camera draws (before the first scene, or with none).
const engine::Color kBackdrop(0.96f, 0.93f, 0.86f);

void UpdateScreenSize(SDL_Window* window) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    if (w > 0 && h > 0) engine::Screen::SetResolution(w, h);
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
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateScreenSize(window); break;
                default: break;
            }
            break;
        case SDL_APP_LOWMEMORY: engine::SystemInfo::RaiseMemoryLevel(engine::MemoryLevel::Critical); break;
        case SDL_APP_WILLENTERBACKGROUND: Application::NotifyPause(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Application::NotifyPause(false); break;
        default: break;
    }
    engine::Input::HandleSdlEvent(e);
    return true;
}

void StartEngine(engine::Engine& engine, SDL_Window* window) {
    RegisterFrameworkTypes();  // the engine layers' types too
    engine::ColliderPointer::Install(engine);
    engine::InstallSpriteColliderShapes();
    engine::ProjectSettings::Load();  // also sets the build list
    engine::SceneLoader::Install();
    engine::Settings::ApplyToScreen();
    UpdateScreenSize(window);

    if (engine::SceneManager::sceneCountInBuildSettings() == 0) {
        engine::LogError("No scene to start with: the build list (\"scenes\" in Data/ProjectSettings.json) is empty");
        // With no camera the render system shows black; a camera that draws nothing keeps the backdrop.
        auto* camera = engine::GameObject::Create("Backdrop")->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackdrop;
        camera->cullingMask = 0;
    } else {
        engine::SceneManager::LoadScene(0);  // takes effect at the end of the first frame
    }
}

}  // namespace

int RunGame(const GameOptions& options) {
    engine::gl::DeviceOptions deviceOptions;
    deviceOptions.width = options.width;
    deviceOptions.height = options.height;
    auto device = engine::gl::Device::Create(deviceOptions);
    if (!device) return 1;

    engine::Engine engine;
    StartEngine(engine, device->window());

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    bool minimised = false, running = true;
    for (int frame = 0; running && !engine::Application::isQuitting(); ++frame) {
        if (options.frames >= 0 && frame >= options.frames) break;
        SDL_Event e;
        // Minimised: block on events instead of spinning.
        if (minimised && SDL_WaitEventTimeout(&e, 250)) running = HandleEvent(e, device->window(), minimised);
        while (running && SDL_PollEvent(&e)) running = HandleEvent(e, device->window(), minimised);
        if (!running || minimised) {
            last = SDL_GetPerformanceCounter();
            continue;
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        if (dt > 0.25f) dt = 0.25f;  // a stall (debugger, drag of the window) is not game time
        if (options.fixedDeltaTime > 0) dt = options.fixedDeltaTime;
        // Cameras clear their own viewports; the backdrop covers whatever no camera draws.
        device->screen().Bind();
        device->screen().Clear(kBackdrop);
        engine.Step(dt);
        device->Present();

        // Cap at the target frame rate when vsync does not already hold us.
        const int fps = engine::Application::targetFrameRate();
        if (fps > 0) {
            const double budget = 1.0 / fps;
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < budget) SDL_Delay(static_cast<Uint32>((budget - spent) * 1000.0));
        }
    }

    int code = 0;
    if (!options.screenshotPath.empty()) {
        // The presented buffer is gone after the swap, so the last frame's state is drawn again.
        device->screen().Bind();
        device->screen().Clear(kBackdrop);
        if (!engine.GetSystem<engine::RenderSystem>().CaptureScreenshot(options.screenshotPath)) code = 1;
        else engine::Log::Info("Screenshot written to " + options.screenshotPath);
    }
    engine::Application::NotifyQuit();
    return code;
}

}  // namespace trickset
