/*
 * Gives static access to per-engine application settings and passes pause, focus and quit signals
 * on to the engine. Accessors go through system(), which yields null without an engine: getters
 * then fall back to a default and setters drop the value. URL opening filters by scheme and
 * characters, records what it accepts, and only then decides whether to launch. Pause and quit end
 * by saving the key-value store, even when no engine is running.
 */
#include "engine/platform/Application.h"

#include <cstring>
#include <exception>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/AppState.h"
#include "engine/platform/Http.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LinkLauncher.h"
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

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = s[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// The scheme before the first ':' when it is well formed (letter, then letters, digits, "+-."),
// else empty; for messages that must not echo the whole URL.
std::string SchemeOf(std::string_view url) {
    const size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0 || colon > 32) return {};
    for (size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // Digits and "+-." count only after the first character: "a1:" yields "a1", while "1a:"
        // yields an empty string.
        if (!letter && (i == 0 || !((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return {};
    }
    return std::string(url.substr(0, colon));
}

// True when the system can show a browser: SDL video is up on a real display driver.
bool DisplayIsUp() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

// A plus sign in the text is already "%2B" once Escape has run, so replacing '+' touches spaces
// only: "a+b c" becomes "a%2Bb+c" and then "a%2Bb%20c".
std::string EscapeForMail(std::string_view text) {
    std::string escaped = Http::Escape(text);
    std::string out;
    for (char c : escaped) {
        if (c == '+') out += "%20";  // Escape writes a literal '+' only for a space
        else out += c;
    }
    return out;
}

bool IsMailAddress(std::string_view address) {
    if (address.empty()) return false;
    for (unsigned char c : address) {
        // Must come before `strchr`, which would find a zero byte at the end of its list.
        if (c <= 0x20 || c >= 0x7f) return false;
        if (std::strchr("?&#:/\\\"<>()[],;", c)) return false;
    }
    return true;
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
    // An empty override counts as none, so SetVersion("") brings the built-in version back.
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

// Chosen at compile time. Android toolchains define `__linux__` as well, so the Android test has
// to come before the Linux one. TARGET_OS_IPHONE is defined as 0 on macOS, which is why its value
// is tested and not its existence.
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

bool Application::OpenURL(std::string_view url) {
    const std::string scheme = SchemeOf(url);
    // These prefixes, slashes included, make the decision; `scheme` serves only the messages.
    // "http:example" is therefore refused although its scheme reads "http".
    const bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
    const bool mail = StartsWithNoCase(url, "mailto:");
    if (!web && !mail) {
        LogError("OpenURL refused a '{}:' URL: only http, https and mailto are opened",
                 scheme.empty() ? "?" : scheme);
        return false;
    }
    // Read as unsigned, bytes from 0x80 up (UTF-8 text) pass this check; as signed values they
    // would be negative and count as control characters.
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            LogError("OpenURL refused a {} URL with spaces or control characters; escape them first", scheme);
            return false;
        }
    }
    // SDL_OpenURL takes a null-terminated string, which a string_view does not promise.
    const std::string text(url);
    ApplicationSystem* s = system();
    // Recorded before any launch is tried, so a URL stays in the list even when the launch below
    // fails.
    if (s) s->openedUrls.push_back(text);
    // Here true means accepted, not launched. Without an engine nothing is recorded, but the URL
    // is still launched when a display is up.
    if ((s && s->recordUrlsOnly) || !DisplayIsUp()) return true;
    if (!LinkLauncher::Available()) {
        LogWarning("OpenURL: nothing on this system opens a {} link (no desktop session or no {})", scheme,
                   LinkLauncher::kLinuxLauncher);
        return false;
    }
    if (SDL_OpenURL(text.c_str()) != 0) {
        LogError("OpenURL could not open a {} URL: {}", scheme, SDL_GetError());
        return false;
    }
    return true;
}

std::string Application::MailtoUrl(std::string_view address, std::string_view subject, std::string_view body) {
    std::string to;
    if (IsMailAddress(address)) to = address;
    else LogError("MailtoUrl: the address is empty or holds characters a mail URL cannot carry; the composer opens without one");
    return "mailto:" + to + "?subject=" + EscapeForMail(subject) + "&body=" + EscapeForMail(body);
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
        // RaiseGuarded takes an Event<bool> and this event carries an AppState, so it has its own
        // handler; a standard exception from a listener is logged and the save below still runs.
        try {
            e->GetSystem<AppStateSystem>().OnPause(paused);
        } catch (const std::exception& ex) {
            LogError("An app-state listener failed: {}", ex.what());
        }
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
        // Set before the behaviours are told, so one that asks isQuitting() in its quit handler
        // reads true.
        e->GetSystem<ApplicationSystem>().quitting = true;
        e->SendApplicationQuit();
    }
    // After the quit handlers, so that what they store is written too.
    Prefs::Save();
}

}  // namespace engine
