// The game's entry point: a window, the frame loop, start-up.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/AudioTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/DataTypes.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ColliderPointer.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteColliderShape.h"
#include "engine/render/fx/FxTypes.h"
#include "engine/ui/UiTypes.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/gl/Device.h"

namespace {

struct Options {
    int width = 540, height = 960;  // window size in screen coordinates (portrait phone)
    int frames = -1;                // run this many frames then quit (smoke runs); -1 = until closed
};

bool ParseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w >= 64 && h >= 64 && w <= 8192 && h <= 8192;
}

Options ParseArgs(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--size") && i + 1 < argc) {
            if (!ParseSize(argv[++i], o.width, o.height))
                engine::LogError("--size wants WIDTHxHEIGHT, got '{}'", argv[i]);
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            o.frames = std::atoi(argv[++i]);
        } else {
            engine::LogWarning("Unknown argument '{}'", argv[i]);
        }
    }
    return o;
}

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

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseArgs(argc, argv);
    engine::gl::DeviceOptions deviceOptions;
    deviceOptions.width = options.width;
    deviceOptions.height = options.height;
    auto device = engine::gl::Device::Create(deviceOptions);
    if (!device) return 1;

    engine::Engine engine;
    engine::RegisterDataTypes();
    engine::RegisterPhysicsTypes();
    engine::RegisterAudioTypes();
    engine::RegisterRenderTypes();
    engine::RegisterFxTypes();
    engine::RegisterUiTypes();
    engine::ColliderPointer::Install(engine);
    engine::InstallSpriteColliderShapes();
    engine::ProjectSettings::Load();
    engine::SceneLoader::Install();
    engine::Settings::ApplyToScreen();
    UpdateScreenSize(device->window());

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
        // Cameras clear their own viewports; the backdrop covers whatever no camera draws.
        device->screen().Bind();
        device->screen().Clear(engine::Color(0.96f, 0.93f, 0.86f));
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
    engine::Application::NotifyQuit();
    return 0;
}
