#include "engine/platform/Application.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Paths.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

#ifndef TRICKSET_VERSION
#define TRICKSET_VERSION "1.0"
#endif

namespace engine {
namespace {
// Listeners are other layers' code: a throw is logged so the save that follows still happens.
void RaiseGuarded(Event<bool>& event, bool value, const char* what) {
    try {
        event.Raise(value);
    } catch (const std::exception& e) {
        LogError("Exception in an application {} listener: {}", what, e.what());
    } catch (...) {
        LogError("Unknown exception in an application {} listener", what);
    }
}
}  // namespace

ApplicationSystem* Application::system() {
    Engine* e = Engine::current();
    return e ? &e->GetSystem<ApplicationSystem>() : nullptr;
}

int Application::targetFrameRate() {
    auto* s = system();
    return s ? s->targetFrameRate : -1;
}

void Application::SetTargetFrameRate(int fps) {
    if (auto* s = system()) s->targetFrameRate = fps;
}

std::string Application::version() {
    auto* s = system();
    return s && !s->versionOverride.empty() ? s->versionOverride : std::string(TRICKSET_VERSION);
}

void Application::SetVersion(std::string version) {
    if (auto* s = system()) s->versionOverride = std::move(version);
}

std::string Application::productName() { return "Trickset"; }
std::string Application::identifier() { return "com.velmora.trickset"; }

void Application::SetAutomaticExceptionReporting(bool enabled) {
    if (auto* s = system()) s->automaticExceptionReporting = enabled;
}

bool Application::automaticExceptionReporting() {
    auto* s = system();
    return s ? s->automaticExceptionReporting : true;
}

std::string Application::persistentDataPath() { return Paths::userDataPath().string(); }

Platform Application::platform() {
#if defined(__ANDROID__)
    return Platform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return Platform::IOS;
#else
    return Platform::MacOS;
#endif
#elif defined(_WIN32)
    return Platform::Windows;
#elif defined(__linux__)
    return Platform::Linux;
#else
    return Platform::Other;
#endif
}

bool Application::isMobilePlatform() {
    Platform p = platform();
    return p == Platform::Android || p == Platform::IOS;
}

void Application::Quit() {
    if (auto* s = system()) s->quitting = true;
}

bool Application::isQuitting() {
    auto* s = system();
    return s && s->quitting;
}

void Application::NotifyPause(bool paused) {
    if (Engine* e = Engine::current()) {
        e->SendApplicationPause(paused);
        RaiseGuarded(e->GetSystem<ApplicationSystem>().pauseChanged, paused, "pause");
    }
    // Last, so whatever the listeners stored on the way out is in the file; a phone may kill
    // a paused app without warning.
    if (paused) Prefs::Save();
}

void Application::NotifyFocus(bool focused) {
    if (Engine* e = Engine::current()) {
        e->SendApplicationFocus(focused);
        RaiseGuarded(e->GetSystem<ApplicationSystem>().focusChanged, focused, "focus");
    }
}

void Application::NotifyQuit() {
    if (Engine* e = Engine::current()) {
        e->GetSystem<ApplicationSystem>().quitting = true;
        e->SendApplicationQuit();
    }
    Prefs::Save();
}

}  // namespace engine
